#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/time.h"

namespace engine {

class HostSession;

// The headless host's readable record of a run: one event a line, virtual time in seconds with
// three decimals first, e.g. "12.350 audio effect-play \"Correct.mp3\" once id=17".
class Trace {
 public:
  using Output = std::function<void(std::string_view line)>;

  explicit Trace(Output output) : output_(std::move(output)) {}
  void event(std::string_view text) const;
  // Drops every later event, so that `quit` stays the last line whatever the teardown logs.
  void close() { closed_ = true; }

  // Hooks the session's audio and scene observers and its game flushes ("store flush", or "store
  // flush failed" when the file was not written) to this trace (log and URL lines come through the
  // context's configuration: see logSink() and urlSink()).
  void attach(HostSession& session);
  std::function<void(std::string_view)> logSink();
  std::function<void(const std::string&)> urlSink();

 private:
  Output output_;
  // The attached director's time; 0 until attach().
  std::function<Micros()> clock_;
  bool closed_ = false;
};

// "12.350": microseconds as seconds, rounded to the millisecond.
std::string formatTraceTime(Micros micros);

}  // namespace engine
