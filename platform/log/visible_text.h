#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside (a script line, an option, a file name) made safe to show in a message: control
// characters become visible escapes (\n, \t, \r, \x1b, ...), so a quoted input can neither break a
// message into lines nor drive the terminal. Printable text, UTF-8 included, stays as it is; bytes
// that are not UTF-8 are shown as \xHH.
std::string visibleText(std::string_view text);

// The same in double quotes, as messages quote a name or a word: "tap", "Map_View".
std::string quotedText(std::string_view text);

}  // namespace engine
