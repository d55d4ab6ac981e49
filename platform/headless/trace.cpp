/*
 * Stamps events with virtual time and hands them to the output as single lines. Log and URL lines
 * can arrive before attach() and then carry 0.000; attach() supplies the clock and the observers.
 */
#include "platform/headless/trace.h"

#include <cstdio>

#include "platform/engine/context.h"
#include "platform/host/host_session.h"
#include "platform/host/scene_change_text.h"

namespace engine {

std::string formatTraceTime(Micros micros) {
  // Adding half a millisecond rounds to nearest: 12349600 becomes 12350 and prints "12.350".
  const Micros millis = (micros + 500) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(millis / 1000),
                static_cast<long long>(millis % 1000));
  return text;
}

void Trace::event(std::string_view text) const {
  if (!output_ || closed_) return;
  std::string line = formatTraceTime(clock_ ? clock_() : 0);
  line += ' ';
  line += text;
  output_(line);
}

void Trace::attach(HostSession& session) {
  Context& context = session.context();
  Director& director = context.director();
  // The clock keeps a reference to the director and the observers keep `this`, so both must
  // outlive the events, and the trace must not be moved.
  clock_ = [&director] { return director.now(); };
  context.audio().setCallObserver([this](const AudioCall& call) { event(formatAudioCall(call)); });
  director.setSceneObserver(
      [this](const std::string& from, const std::string& to, std::optional<float> fade) {
        event(formatSceneChange(from, to, fade));
      });
  session.setSaveObserver([this](HostSession::Save save, bool written) {
    // Other kinds of save leave no line.
    if (save == HostSession::Save::GameFlush) event(written ? "store flush" : "store flush failed");
  });
}

std::function<void(std::string_view)> Trace::logSink() {
  return [this](std::string_view line) { event("log " + std::string(line)); };
}

std::function<void(const std::string&)> Trace::urlSink() {
  return [this](const std::string& url) { event("url " + url); };
}

}  // namespace engine
