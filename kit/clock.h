#pragma once

namespace kit {

// The seconds a case scene's 1 s clock has counted, and its time limit.
class Clock {
 public:
  // Counts from `seconds` on (a fresh search starts at 0; a briefing's time does not count).
  void reset(int seconds = 0) { seconds_ = seconds; }
  // One more second. True only at the exact second the limit (when above 0) is reached: the limit
  // fires once, the clock counts on afterwards.
  bool tick(int limitSeconds);
  int seconds() const { return seconds_; }

 private:
  int seconds_ = 0;
};

}  // namespace kit
