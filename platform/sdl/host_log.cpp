#include "platform/sdl/host_log.h"

#include <cstdio>

#include "platform/log/visible_text.h"

namespace engine::sdl {

void writeLogLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

void hostLog(const std::string& line) {
  // Host lines quote file names, options and library errors: whatever their source, a control
  // character in them shows as an escape instead of reaching the terminal. The outside parts were
  // cut short where they were quoted; the line itself is shown whole.
  writeLogLine("desktop: " + escapedText(line));
}

}  // namespace engine::sdl
