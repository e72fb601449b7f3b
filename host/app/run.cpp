#include "run.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "application_context.h"
#include "context_thread.h"
#include "fatal_stop.h"
#include "window_shell.h"

namespace lumbrasa {
namespace {

ApplicationContext createContextOnItsThread() {
  std::optional<ApplicationContext> context;
  try {
    runOnContextThread([&context] { context.emplace(createApplicationContext()); });
  } catch (const ContextThreadStartError& error) {
    fatalStop("unable to create thread with 8MiB stack: " + error.code().message() + " (os error " +
              std::to_string(error.code().value()) + ")");
  } catch (...) {
    fatalStop("the generated application context failed during creation");
  }
  return *context;
}

bool automationRequested(std::span<char* const> arguments) {
  return std::ranges::any_of(
      arguments.subspan(std::min<std::size_t>(1, arguments.size())),
      [](const char* argument) { return std::string_view(argument) == "--automation"; });
}

}  // namespace

void run(std::span<char* const> arguments) {
  const WindowShellOptions options{.automation = automationRequested(arguments)};
  const ApplicationContext context = createContextOnItsThread();
  try {
    const auto shell = makePlatformWindowShell(options);
    shell->createWindows(context);
    shell->runUntilLastWindowCloses();
  } catch (const std::exception& error) {
    applicationFailure(error.what());
  }
}

}  // namespace lumbrasa
