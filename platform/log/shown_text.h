#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// Outside text as a message shows it: in double quotes, with control bytes (a NUL, a terminal
// escape) written as \xNN, so a message is never cut short or turned into terminal commands.
// Header-only, so the asset pack's tools can use it without the engine.
inline std::string shownText(std::string_view text) {
  std::string shown = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

}  // namespace engine
