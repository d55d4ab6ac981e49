#include "kit/clock.h"

#include <limits>

namespace kit {

bool Clock::tick(int limitSeconds) {
  // A clock left running for decades stops at the top instead of wrapping to a negative time.
  if (seconds_ < std::numeric_limits<int>::max()) ++seconds_;
  return limitSeconds > 0 && seconds_ == limitSeconds;
}

}  // namespace kit
