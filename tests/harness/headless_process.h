#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace harness {

// One trace line split into its time and its event text.
struct TraceLine {
  double time = 0;
  std::string event;
};

// What a run of the built detective-headless program printed.
struct HeadlessRun {
  int exitCode = -1;
  std::vector<std::string> out;  // standard output, one line each
  std::string err;               // standard error
  // The trace lines (those that start with a time), parsed.
  std::vector<TraceLine> trace() const;
  // The first trace event that starts with `prefix` at or after `after` seconds.
  std::optional<TraceLine> first(const std::string& prefix, double after = 0) const;
};

// Which detective-headless runs, and from which working folder.
struct HeadlessProgram {
  std::filesystem::path file = std::filesystem::path(DETECTIVE_BIN_DIR) / "detective-headless";
  std::filesystem::path workingFolder;  // empty: this process's
};

// Runs detective-headless (by default the build's) with `args` (shell words), the script text on
// standard input and, unless the args name one, a settings file in a fresh temporary folder.
HeadlessRun runHeadlessBinary(const std::string& args, const std::string& script = "",
                              const HeadlessProgram& program = {});

}  // namespace harness
