#pragma once

#include <string>
#include <string_view>

namespace engine::sdl {

// One line on stderr, as the game's log goes.
void writeLogLine(std::string_view line);
// The host's own lines carry a prefix so they stand apart from the game's log; control characters
// in them are shown escaped.
void hostLog(const std::string& line);

}  // namespace engine::sdl
