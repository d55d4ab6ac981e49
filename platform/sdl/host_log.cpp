#include "platform/sdl/host_log.h"

#include <cstdio>

namespace engine::sdl {

void writeLogLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

void hostLog(const std::string& line) {
  writeLogLine("desktop: " + line);
}

}  // namespace engine::sdl
