#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry/geometry.h"

namespace engine {

// The headless host's command line.
struct HeadlessOptions {
  Size window{1024, 768};
  std::filesystem::path assets;                // empty: the installed pack, else the build's
  std::optional<std::filesystem::path> store;  // none: a fresh temporary file
  std::optional<std::string> script;           // a file name, or "-" for standard input
  std::optional<double> seconds;               // run that long (a cap when a script is given)
  int fps = 60;
  std::optional<std::string> start;  // a screen to show in place of the title
  bool help = false;                 // --help or -h: print the usage and run nothing
};

// Parses the arguments after the program name. On a bad one returns none with a clear *error.
std::optional<HeadlessOptions> parseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string* error);

// One line a flag, for --help and for errors.
std::string headlessUsage();

}  // namespace engine
