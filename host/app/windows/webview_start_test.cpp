/*
 * Runs the whole start sequence against fakes that call the completion handlers on the spot, so it
 * finishes inside startWebView with no message loop. Each test chooses how the environment or
 * controller step ends, then reads what reached the caller: the adopted controller, the folder
 * passed on and the failures reported. Unlike the real fail function, the one here returns, so a
 * test can also see that a failure is reported just once.
 */
#include "webview_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_store.h"
#include "testing/fakes.h"

namespace lumbrasa::windows {
namespace {

using ::testing::ElementsAre;
using testing::FakeController;
using testing::FakeEnvironment;
using ::testing::HasSubstr;

// Lends its controller to the shell once the environment has been made.
class ControllingEnvironment : public FakeEnvironment {
 public:
  FakeController controller;
  HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
      HWND, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* done) override {
    return done->Invoke(S_OK, &controller);
  }
};

// Plays the caller of startWebView and records what comes back. The context is a member because
// the start values hold only a pointer to it.
struct Start {
  ApplicationContext context{createApplicationContextForTests()};
  std::vector<std::string> failures;
  std::vector<std::wstring> folders;
  ComPtr<ICoreWebView2Controller> adopted;

  static ApplicationContext createApplicationContextForTests() {
    return ApplicationContext{.config = applicationConfig,
                              .assets = fixtures::fixtureSiteStore(),
                              .windowIcon = {},
                              .packageInfo = packageInfo,
                              .accessControl = accessControlRecord};
  }

  // Wraps the given function to note the user data folder before passing the call on, so the
  // folder is recorded even when the creation fails.
  void run(const CreateEnvironment& createEnvironment) {
    startWebView(
        [&](PCWSTR folder, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) {
          folders.emplace_back(folder);
          return createEnvironment(folder, done);
        },
        WebViewStart{.window = nullptr,
                     .userDataFolder = L"C:\\Users\\learner\\AppData\\Local\\org.lumbrasa.typingtutor",
                     .context = &context,
                     .automation = false,
                     .services = {},
                     .adoptController = [this](ComPtr<ICoreWebView2Controller> c) { adopted = c; },
                     .fail = [this](const std::string& description) { failures.push_back(description); }});
  }
};

TEST(StartWebView, SetsTheViewUpAndOpensTheAppOriginsRoot) {
  Start start;
  ControllingEnvironment environment;
  start.run([&](PCWSTR, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) {
    return done->Invoke(S_OK, &environment);
  });
  EXPECT_TRUE(start.failures.empty());
  EXPECT_THAT(start.folders, ElementsAre(L"C:\\Users\\learner\\AppData\\Local\\org.lumbrasa.typingtutor"));
  EXPECT_EQ(start.adopted.Get(), &environment.controller);
  const auto& webView = environment.controller.webView;
  EXPECT_EQ(webView.settings.values.at("IsZoomControlEnabled"), FALSE);
  // The filter shows that the app origin is being served, and the download handler that the last
  // registration of keepOnAppOrigin was reached.
  EXPECT_EQ(webView.filters.size(), 1u);
  EXPECT_NE(webView.downloadStarting, nullptr);
  // Exactly one navigation is expected, and it goes to the root without "index.html" in the
  // address.
  EXPECT_THAT(webView.navigations, ElementsAre(L"http://lumbrasa.localhost/"));
}

TEST(StartWebView, AFailedEnvironmentReachesTheFatalStop) {
  // Here the call itself is accepted and the failure arrives through the completion handler, with
  // a null environment that must not be touched.
  Start asynchronous;
  asynchronous.run([](PCWSTR, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) {
    return done->Invoke(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), nullptr);
  });
  ASSERT_EQ(asynchronous.failures.size(), 1u);
  EXPECT_THAT(asynchronous.failures[0], HasSubstr("creating the WebView2 environment failed"));
  // HRESULT_FROM_WIN32 puts the Win32 code, 5 for access denied, into the low word of 0x80070000,
  // which gives 0x80070005.
  EXPECT_THAT(asynchronous.failures[0], HasSubstr("0x80070005"));

  // Here the call fails at once and the handler is never invoked, so the report must come from the
  // returned code, 0x8007000E for E_OUTOFMEMORY.
  Start immediate;
  immediate.run(
      [](PCWSTR, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler*) { return E_OUTOFMEMORY; });
  ASSERT_EQ(immediate.failures.size(), 1u);
  EXPECT_THAT(immediate.failures[0], HasSubstr("0x8007000E"));
  EXPECT_EQ(immediate.adopted, nullptr);
}

TEST(StartWebView, AFailedControllerReachesTheFatalStop) {
  class RefusingEnvironment : public FakeEnvironment {
   public:
    HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
        HWND, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* done) override {
      // The controller is null, so the result has to be checked before the setup uses it. The
      // handler still returns S_OK, which keeps the surrounding environment step from reporting
      // the same failure again.
      return done->Invoke(E_ABORT, nullptr);
    }
  } environment;
  Start start;
  start.run([&](PCWSTR, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) {
    return done->Invoke(S_OK, &environment);
  });
  ASSERT_EQ(start.failures.size(), 1u);
  EXPECT_THAT(start.failures[0], HasSubstr("creating the WebView2 controller failed"));
}

}  // namespace
}  // namespace lumbrasa::windows
