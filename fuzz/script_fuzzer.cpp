// The input script: a parsed script's numbers are in range and its coordinates finite floats of
// the design range; a refused script names the line at fault, with what it quotes escaped (control,
// format and direction characters) and cut short.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/host/script.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool designCoordinate(float v) {
  return std::isfinite(v) && std::fabs(v) <= 1e6f;
}

int lineCount(std::string_view text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto commands = engine::parseScript(text, &error);
  if (commands) {
    int previousLine = 0;
    for (const engine::ScriptCommand& c : *commands) {
      require(c.line > previousLine && c.line <= lineCount(text));
      previousLine = c.line;
      require(c.steps >= 1 && c.steps <= 100000);
      require(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= 1e6);
      for (const engine::Point& p : {c.from, c.to}) {
        require(designCoordinate(p.x) && designCoordinate(p.y));
      }
    }
    return 0;
  }
  constexpr std::string_view kPrefix = "script line ";
  require(error.starts_with(kPrefix));
  const std::size_t colon = error.find(": ", kPrefix.size());
  require(colon != std::string::npos);
  const int line = std::atoi(error.substr(kPrefix.size(), colon - kPrefix.size()).c_str());
  require(line >= 1 && line <= lineCount(text));
  // No raw control character, nor an invisible format or direction one.
  require(fuzz::showsNothingInvisible(error));
  // What it quotes is cut short: 80 characters at most (8 bytes for the widest escape) and a note.
  require(error.size() < 1024);
  return 0;
}
