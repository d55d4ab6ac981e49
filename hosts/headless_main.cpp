// The headless runner: the game in virtual time with scripted input, printing a readable trace.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/game_application.h"
#include "platform/files/whole_file.h"
#include "platform/headless/headless_run.h"
#include "platform/host/asset_root.h"
#include "platform/log/visible_text.h"

int main(int argc, char** argv) {
  // With standard output closed, the first file the run opens (the settings file) would take its
  // number, and the trace would be written into it.
  if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
    std::cerr << "detective-headless: standard output is closed, so the trace would be lost\n";
    return engine::kExitTraceLost;
  }
  // A reader that went away makes the trace's writes fail (exit 4), not a signal kill the run
  // before its settings are written and its temporary folder removed.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--version") {
    std::cout << "detective-headless " DETECTIVE_VERSION "\n";
    return engine::kExitRanToTheEnd;
  }
  std::string error;
  auto options = engine::parseHeadlessOptions(args, &error);
  if (!options) {
    std::cerr << "detective-headless: " << error << "\n" << engine::headlessUsage();
    return engine::kExitBadInput;
  }
  if (options->help) {
    std::cout << engine::headlessUsage();
    return engine::kExitRanToTheEnd;
  }
  if (options->assets.empty()) {
    options->assets = engine::chooseAssetRoot(
        std::nullopt, {engine::programFolder(argv[0]), DETECTIVE_DEFAULT_ASSET_DIR});
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(options->assets, ec)) {
    std::cerr << "detective-headless: the asset folder "
              << engine::quotedPath(options->assets.string()) << " does not exist\n";
    return engine::kExitBadInput;
  }
  // The script is read a line at a time as it is parsed, never whole.
  std::optional<std::ifstream> scriptFile;
  std::istream* script = nullptr;
  if (options->script == "-") {
    script = &std::cin;
  } else if (options->script) {
    std::string reason;
    scriptFile = engine::openRegularFile(*options->script, &reason);
    if (!scriptFile) {
      std::cerr << engine::unreadableScriptMessage(*options->script, reason) << "\n";
      return engine::kExitBadInput;
    }
    script = &*scriptFile;
  }
  try {
    return engine::runHeadless(*options, script, makeGameApplication, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "detective-headless: " << e.what() << "\n";
    return engine::kExitCouldNotStart;
  }
}
