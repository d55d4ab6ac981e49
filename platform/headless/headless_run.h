#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/headless/headless_options.h"
#include "platform/host/host_session.h"

namespace engine {

// The process exit codes of a headless run.
inline constexpr int kExitRanToTheEnd = 0;
inline constexpr int kExitCouldNotStart = 1;
inline constexpr int kExitBadInput = 2;    // options, script line, unknown screen
inline constexpr int kExitSaveFailed = 3;  // a write of the settings file failed
inline constexpr int kExitTraceLost = 4;   // the trace could not be written
// A run that SIGINT, SIGTERM or SIGHUP ended (cleanly) exits 128 + the signal, as a shell reports a
// process that the signal killed.
inline constexpr int kExitSignalBase = 128;

// The message for a script that cannot be opened or read ("-" names standard input), with the
// reason: "No such file or directory", "Permission denied", ...
std::string unreadableScriptMessage(const std::string& name, const std::string& reason);

// Runs the game in virtual time and prints the trace to `out`; problems go to `err`. The script is
// read from `script`, already open, a line at a time (null: run for options.seconds). The run stops
// early when a quit signal arrives or `out` fails. Returns one of the exit codes above; of several
// that apply, a signal's, then a failed save's, then a lost trace's.
int runHeadless(const HeadlessOptions& options, std::istream* script,
                const HostSession::AppFactory& makeApp, std::ostream& out, std::ostream& err);

}  // namespace engine
