// The headless runner: the game in virtual time with scripted input, printing a readable trace.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_application.h"
#include "platform/headless/headless_run.h"

namespace {

std::optional<std::string> readScript(const std::string& source) {
  std::ostringstream text;
  if (source == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(source, ec)) return std::nullopt;
  std::ifstream in(source, std::ios::binary);
  if (!in) return std::nullopt;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << engine::headlessUsage();
    return engine::kExitRanToTheEnd;
  }
  std::string error;
  auto options = engine::parseHeadlessOptions(args, &error);
  if (!options) {
    std::cerr << "detective-headless: " << error << "\n" << engine::headlessUsage();
    return engine::kExitBadInput;
  }
  if (options->assets.empty()) options->assets = DETECTIVE_DEFAULT_ASSET_DIR;
  std::error_code ec;
  if (!std::filesystem::is_directory(options->assets, ec)) {
    std::cerr << "detective-headless: the asset folder \"" << options->assets.string()
              << "\" does not exist\n";
    return engine::kExitBadInput;
  }
  std::optional<std::string> script;
  if (options->script) {
    script = readScript(*options->script);
    if (!script) {
      std::cerr << "detective-headless: cannot read the script \"" << *options->script << "\"\n";
      return engine::kExitBadInput;
    }
  }
  try {
    return engine::runHeadless(*options, script, makeGameApplication, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "detective-headless: " << e.what() << "\n";
    return engine::kExitCouldNotStart;
  }
}
