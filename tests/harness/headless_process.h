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

// Which detective-headless runs, from which working folder, and with how much memory.
struct HeadlessProgram {
  std::filesystem::path file = std::filesystem::path(DETECTIVE_BIN_DIR) / "detective-headless";
  std::filesystem::path workingFolder;    // empty: this process's
  std::optional<int> memoryCapMegabytes;  // address space capped at this size (ulimit -v)
  std::filesystem::path input;            // standard input from this file, not the script text
  // A shell redirection of standard output in place of the capture, e.g. "> /dev/full" or ">&-".
  std::string outputTo;
};

// Runs detective-headless (by default the build's) with `args` (shell words), the script text on
// standard input and, unless the args name one, a settings file in a fresh temporary folder.
HeadlessRun runHeadlessBinary(const std::string& args, const std::string& script = "",
                              const HeadlessProgram& program = {});

// True in a build with AddressSanitizer, whose shadow memory cannot live under an address-space
// cap.
constexpr bool kAddressSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

}  // namespace harness
