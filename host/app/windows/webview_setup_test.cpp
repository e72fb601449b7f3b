/*
 * Exercises the web view setup without a browser: fakes record the settings, filters and scripts
 * they are given and keep the registered handlers, which the tests then invoke by hand as the SDK
 * would. The request tests go through a helper that serves one address and copies the response
 * out. The navigation, window and download tests share a fixture that queues posted tasks, so a
 * test can look at the state between a handler's return and the save dialog.
 */
#include "webview_setup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixture_store.h"
#include "testing/fakes.h"

namespace lumbrasa::windows {
namespace {

using fixtures::AlteredStore;
using fixtures::fixtureSiteFile;
using fixtures::fixtureSiteStore;
using ::testing::ElementsAre;
using testing::FakeDownloadArgs;
using testing::FakeEnvironment;
using testing::FakeNavigationArgs;
using testing::FakeNewWindowArgs;
using testing::FakeRequestArgs;
using testing::FakeResponse;
using testing::FakeSettings;
using testing::FakeWebView;
using ::testing::Pair;

TEST(Settings, RunScriptsAndRefuseZoomAndPageMessages) {
  FakeSettings settings;
  applySettings(&settings, false);
  // ElementsAre compares the whole collection in its sorted order, so an additional recorded
  // setting fails the test as surely as a wrong value.
  EXPECT_THAT(settings.values,
              ElementsAre(Pair("AreDevToolsEnabled", FALSE), Pair("IsScriptEnabled", TRUE),
                          Pair("IsWebMessageEnabled", FALSE), Pair("IsZoomControlEnabled", FALSE)));
}

TEST(Settings, OpenDeveloperToolsOnlyForAutomation) {
  FakeSettings settings;
  applySettings(&settings, true);
  EXPECT_EQ(settings.values.at("AreDevToolsEnabled"), TRUE);
}

TEST(AppOriginRequests, AreTheOnlyOnesIntercepted) {
  FakeWebView webView;
  FakeEnvironment environment;
  serveAppOrigin(&webView, &environment, fixtureSiteStore());
  // The match is exact: a second filter, or a wider pattern, would fail here.
  EXPECT_THAT(webView.filters,
              ElementsAre(Pair(L"http://lumbrasa.localhost/*", COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL)));
}

// Holds copies of what was answered, so a test can compare them after the fakes in request are
// gone.
struct Served {
  int status;
  std::wstring reason;
  std::wstring headers;
  std::vector<std::uint8_t> body;
};

// Sends one address through the registered handler, with a fresh web view and environment for each
// call.
Served request(const AssetStore& store, const std::string& uri) {
  FakeWebView webView;
  FakeEnvironment environment;
  serveAppOrigin(&webView, &environment, store);
  FakeRequestArgs args(uri);
  EXPECT_EQ(webView.requested->Invoke(&webView, &args), S_OK);
  EXPECT_NE(args.response, nullptr);
  // EXPECT_NE records the failure but goes on, so this return keeps the null pointer from being
  // used below. The caller then sees status 0 and empty texts.
  if (args.response == nullptr) return {};
  // The response was created by the FakeEnvironment passed in above, which is what makes the
  // downcast valid.
  const auto* response = static_cast<FakeResponse*>(args.response);
  return {response->status, response->reason, response->headers, response->body()};
}

TEST(AppOriginRequests, GetTheStoresFileThroughTheResponseStream) {
  struct Case {
    std::string uri;
    std::string file;
  };
  // The home document answers all three with status 200: the root, a file the store lacks, and a
  // path with broken escapes, where %zz is no hex number and %E0%A4 stops short of a three-byte
  // UTF-8 character.
  for (const Case& c : {Case{"http://lumbrasa.localhost/", "index.html"},
                        Case{"http://lumbrasa.localhost/missing.png", "index.html"},
                        Case{"http://lumbrasa.localhost/learn/../%zz%E0%A4", "index.html"}}) {
    SCOPED_TRACE(c.uri);
    const Served served = request(fixtureSiteStore(), c.uri);
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.reason, L"OK");
    EXPECT_EQ(served.headers,
              L"Content-Type: text/html\r\nAccess-Control-Allow-Origin: http://lumbrasa.localhost");
    EXPECT_EQ(served.body, fixtureSiteFile(c.file));
  }
}

TEST(AppOriginRequests, WithoutAHomeDocumentGetTheStoresError) {
  // With /index.html taken out of the store, the fallback has nothing to serve either.
  const AlteredStore store(fixtureSiteStore(), {"/index.html"}, {});
  const Served served = request(store, "http://lumbrasa.localhost/missing.png");
  EXPECT_EQ(served.status, 500);
  EXPECT_EQ(served.headers,
            L"Content-Type: text/plain\r\nAccess-Control-Allow-Origin: http://lumbrasa.localhost");
  // The message names the file that was asked for, not the home document that was tried in its
  // place.
  const std::string expected = "asset not found: missing.png";
  EXPECT_EQ(served.body, std::vector<std::uint8_t>(expected.begin(), expected.end()));
}

// The lambdas given to keepOnAppOrigin capture this, so a Guarded must stay where it was built and
// not be copied or moved.
struct Guarded {
  FakeWebView webView;
  std::vector<std::wstring> offeredPaths;
  // Stands for the learner's choice in the save dialog; left unset, it means the dialog was
  // cancelled.
  std::optional<std::wstring> answer;
  std::vector<std::function<void()>> posted;

  Guarded() {
    // Downloads and navigations are judged against this source too, so the fixture starts on a
    // page of the app.
    webView.source = "http://lumbrasa.localhost/progress/";
    keepOnAppOrigin(&webView,
                    WebViewServices{
                        .askSavePath =
                            [this](const std::wstring& suggested) {
                              offeredPaths.push_back(suggested);
                              return answer;
                            },
                        .post = [this](std::function<void()> task) { posted.push_back(std::move(task)); },
                    });
  }
  // Plays the part of the window's message loop. A task must not post another one while this runs,
  // because growing the vector would invalidate the loop's iterators.
  void runPosted() {
    for (const auto& task : posted) task();
    posted.clear();
  }
};

TEST(Navigation, OfAnyFrameStaysOnTheAppOrigin) {
  Guarded guarded;
  // An ASSERT, because with no handlers registered the loop below would check nothing and pass.
  ASSERT_EQ(guarded.webView.navigationStarting.size(), 2u);  // the page's and its frames'
  for (const auto& handler : guarded.webView.navigationStarting) {
    FakeNavigationArgs away("https://example.org/");
    FakeNavigationArgs file("file:///C:/Windows/win.ini");
    // A route inside the app must go through, or a handler that cancels everything would pass as
    // well.
    FakeNavigationArgs route("http://lumbrasa.localhost/game/car/");
    handler->Invoke(&guarded.webView, &away);
    handler->Invoke(&guarded.webView, &file);
    handler->Invoke(&guarded.webView, &route);
    EXPECT_TRUE(away.cancelled);
    EXPECT_TRUE(file.cancelled);
    EXPECT_FALSE(route.cancelled);
  }
}

TEST(NewWindows, AreRefused) {
  Guarded guarded;
  FakeNewWindowArgs args;
  guarded.webView.newWindowRequested->Invoke(&guarded.webView, &args);
  EXPECT_TRUE(args.handled);  // handled without a window: the page gets none
}

TEST(Downloads, FromElsewhereAreCancelledWithoutAsking) {
  Guarded guarded;
  FakeDownloadArgs foreign("https://example.org/setup.exe");
  guarded.webView.downloadStarting->Invoke(&guarded.webView, &foreign);
  // Running the queue shows that no dialog was merely postponed: the refusal must leave no task
  // that asks for a path.
  guarded.runPosted();
  EXPECT_TRUE(foreign.cancelled);
  EXPECT_TRUE(guarded.offeredPaths.empty());
}

TEST(Downloads, ThePagesOwnExportIsSavedWhereTheLearnerPicks) {
  Guarded guarded;
  guarded.answer = L"D:\\backup\\my-progress.json";
  FakeDownloadArgs own("blob:http://lumbrasa.localhost/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90");
  guarded.webView.downloadStarting->Invoke(&guarded.webView, &own);
  EXPECT_FALSE(own.deferral.completed);  // the dialog waits until the handler has returned
  guarded.runPosted();
  // The dialog is offered the path the download arguments came with; the learner's pick then
  // replaces it.
  EXPECT_THAT(guarded.offeredPaths, ElementsAre(L"C:\\Users\\learner\\Downloads\\progress.json"));
  EXPECT_EQ(own.resultFilePath, L"D:\\backup\\my-progress.json");
  EXPECT_TRUE(own.handled);
  EXPECT_FALSE(own.cancelled);
  EXPECT_TRUE(own.deferral.completed);
}

TEST(Downloads, ThePagesOwnExportIsDroppedWhenTheLearnerCancels) {
  Guarded guarded;
  // No answer is set, so the dialog counts as cancelled. The address also shows that a data:
  // export is accepted from the app's page, just like a blob: one.
  FakeDownloadArgs own("data:application/json;base64,e30=");
  guarded.webView.downloadStarting->Invoke(&guarded.webView, &own);
  guarded.runPosted();
  EXPECT_EQ(guarded.offeredPaths.size(), 1u);
  EXPECT_TRUE(own.cancelled);
  // The deferral must be completed after a cancel too, or the download would be left waiting.
  EXPECT_TRUE(own.deferral.completed);
}

TEST(Downloads, ThePagesOwnExportTellsThePageHowItEnded) {
  struct Case {
    const char* name;
    COREWEBVIEW2_DOWNLOAD_STATE state;
    COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON reason;
    // The scripts the page should have received by the end; the learner's own cancel expects none.
    std::vector<std::string> scripts;
  };
  // The raw strings keep their backslashes, so the expected script holds D:\\backup with two of
  // them, as a JavaScript string needs, while the path itself has one.
  const std::string event = R"(window.dispatchEvent(new CustomEvent("lumbrasa-download", { detail: )";
  for (
      const Case& c : {
          Case{"saved",
               COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED,
               COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE,
               {event + R"({ saved: true, where: "D:\\backup\\my progress.json", reason: "" } }));)"}},
          Case{
              "not written",
              COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
              COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_FILE_ACCESS_DENIED,
              {event +
               R"({ saved: false, where: "D:\\backup\\my progress.json", reason: "the file could not be written" } }));)"}},
          Case{"cancelled by the learner",
               COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED,
               COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_CANCELED,
               {}},
      }) {
    SCOPED_TRACE(c.name);
    Guarded guarded;
    guarded.answer = L"D:\\backup\\my progress.json";
    FakeDownloadArgs own("blob:http://lumbrasa.localhost/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90");
    // The reported location is read from the download operation, not from the dialog's answer, so
    // the test sets it here separately.
    own.download.resultFilePath = "D:\\backup\\my progress.json";
    guarded.webView.downloadStarting->Invoke(&guarded.webView, &own);
    guarded.runPosted();
    EXPECT_TRUE(guarded.webView.scripts.empty());  // nothing is said while the file is written
    // A report of progress must neither run a script nor remove the handler, or the final state in
    // the next call would go unheard.
    own.download.change(COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS);
    own.download.change(c.state, c.reason);
    own.download.change(c.state, c.reason);  // said once, however often the state is reported
    EXPECT_EQ(guarded.webView.scripts, c.scripts);
  }
}

}  // namespace
}  // namespace lumbrasa::windows
