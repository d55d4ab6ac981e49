#pragma once

namespace kit {

// Lets a step run at most once per scene: a repeated request (a second timer, a second tap on the
// same item) finds the guard claimed and does nothing.
class RunOnce {
 public:
  // True the first time only.
  bool claim() {
    if (claimed_) return false;
    claimed_ = true;
    return true;
  }
  bool claimed() const { return claimed_; }

 private:
  bool claimed_ = false;
};

}  // namespace kit
