#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's debug log: printf-style, one line per call, plain text, to a sink the host chooses.
using LogSink = std::function<void(std::string_view line)>;

class Logger {
 public:
  explicit Logger(LogSink sink = {}) : sink_(std::move(sink)) {}
  void setSink(LogSink sink) { sink_ = std::move(sink); }
  void write(std::string_view line) const;
  void printf(const char* format, ...) const __attribute__((format(printf, 2, 3)));

 private:
  LogSink sink_;
};

// Writes to the current logger. Calling it with none is a programming error and aborts with a clear
// message.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The logger log() writes to, or none. The current engine context registers its own logger here,
// so the log never has to reach up to the engine to find it.
void setCurrentLogger(const Logger* logger);

}  // namespace engine
