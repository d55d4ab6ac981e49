#include "platform/log/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

const Logger* currentLogger = nullptr;

// The printf-style text of one call, made into exactly one line.
std::string formatLine(const char* format, std::va_list args) {
  std::va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length < 0) return format;
  std::string line(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(line.data(), line.size(), format, args);
  line.resize(static_cast<std::size_t>(length));
  // A trailing newline the caller added would otherwise end the line twice.
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  // A line break inside would split one call over two lines of a trace.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

}  // namespace

void Logger::write(std::string_view line) const {
  if (sink_) sink_(line);
}

void Logger::printf(const char* format, ...) const {
  std::va_list args;
  va_start(args, format);
  const std::string line = formatLine(format, args);
  va_end(args);
  write(line);
}

void log(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string line = formatLine(format, args);
  va_end(args);
  if (!currentLogger) {
    std::fputs("engine::log(): no logger is current (make an engine::Context first)\n", stderr);
    std::abort();
  }
  currentLogger->write(line);
}

void setCurrentLogger(const Logger* logger) {
  currentLogger = logger;
}

}  // namespace engine
