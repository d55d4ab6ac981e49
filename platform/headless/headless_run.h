#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/headless/headless_options.h"
#include "platform/host/host_session.h"

namespace engine {

// Runs the game in virtual time and prints the trace to `out`; problems go to `err`. The script
// text is already read (none: run for options.seconds). Returns the process exit code: 0 for a run
// that ended normally, 1 when the game could not start, 2 for bad input (script line, unknown
// screen).
int runHeadless(const HeadlessOptions& options, const std::optional<std::string>& scriptText,
                const HostSession::AppFactory& makeApp, std::ostream& out, std::ostream& err);

}  // namespace engine
