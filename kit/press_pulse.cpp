/*
 * Builds the scale action a pressed button runs.
 */
#include "kit/press_pulse.h"

namespace kit {

namespace {

constexpr float kPulseStepSeconds = 0.2f;
constexpr float kPulsePeak = 1.2f;

}  // namespace

std::unique_ptr<engine::Action> pressPulse(float scale) {
  // Both targets are absolute: scale 0.5 grows to 0.6, then settles at 0.5.
  return engine::Sequence::of(engine::ScaleTo::create(kPulseStepSeconds, kPulsePeak * scale),
                              engine::ScaleTo::create(kPulseStepSeconds, scale));
}

}  // namespace kit
