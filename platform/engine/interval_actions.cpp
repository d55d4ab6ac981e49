/*
 * Holds the shared clock of timed actions and the moves, scalings and fades built on it. Start
 * stores the target and resets the clock, and each action then reads its starting value from the
 * node. Update turns elapsed time into a progress up to 1 and calls apply, which writes the
 * blended value to the node. Start must come before update, since apply uses the stored target
 * without a check.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/actions.h"
#include "platform/engine/node.h"

namespace engine {

namespace {

std::string describeTimed(const char* name, Micros duration) {
  char text[64];
  // Output that does not fit the buffer is cut off, not overrun. Half a second of fade-out reads
  // "fade-out(0.50s)".
  std::snprintf(text, sizeof text, "%s(%.2fs)", name, toSeconds(duration));
  return text;
}

float lerp(float from, float to, float progress) {
  return from + (to - from) * progress;
}

}  // namespace

void Action::start(Node& target) {
  target_ = &target;
}

void IntervalAction::start(Node& target) {
  Action::start(target);
  elapsed_ = 0;
  started_ = false;
}

// Returns the time left over after the end. With a duration of 300, 250 elapsed and a dt of 80, 50
// are needed, apply gets exactly 1 and 30 come back.
Micros IntervalAction::update(Micros dt) {
  started_ = true;
  dt = std::max<Micros>(dt, 0);
  const Micros needed = duration_ - elapsed_;
  // Equality counts as finished, which also keeps a zero duration away from the division below.
  if (dt >= needed) {
    elapsed_ = duration_;
    apply(1.0f);
    return dt - needed;
  }
  elapsed_ += dt;
  // Divides in double because a float cannot hold large tick counts exactly.
  apply(static_cast<float>(static_cast<double>(elapsed_) / static_cast<double>(duration_)));
  return 0;
}

std::unique_ptr<MoveTo> MoveTo::create(float seconds, Point to) {
  return std::make_unique<MoveTo>(toMicros(seconds), to);
}

void MoveTo::start(Node& target) {
  IntervalAction::start(target);
  // Read at start, not at creation, so a move inside a sequence sets out from where the step
  // before it left the node.
  from_ = target.position();
}

void MoveTo::apply(float progress) {
  target_->setPosition(
      progress >= 1 ? to_ : Point{lerp(from_.x, to_.x, progress), lerp(from_.y, to_.y, progress)});
}

// Copies the settings but not the progress or the starting point; start fills those in.
std::unique_ptr<Action> MoveTo::clone() const {
  return std::make_unique<MoveTo>(duration(), to_);
}
std::string MoveTo::describe() const {
  return describeTimed("move-to", duration());
}

std::unique_ptr<ScaleTo> ScaleTo::create(float seconds, float scale) {
  return create(seconds, scale, scale);
}

std::unique_ptr<ScaleTo> ScaleTo::create(float seconds, float scaleX, float scaleY) {
  return std::make_unique<ScaleTo>(toMicros(seconds), scaleX, scaleY);
}

void ScaleTo::start(Node& target) {
  IntervalAction::start(target);
  fromX_ = target.scaleX();
  fromY_ = target.scaleY();
}

void ScaleTo::apply(float progress) {
  const bool end = progress >= 1;
  target_->setScaleX(end ? toX_ : lerp(fromX_, toX_, progress));
  target_->setScaleY(end ? toY_ : lerp(fromY_, toY_, progress));
}

std::unique_ptr<Action> ScaleTo::clone() const {
  return std::make_unique<ScaleTo>(duration(), toX_, toY_);
}
std::string ScaleTo::describe() const {
  return describeTimed("scale-to", duration());
}

std::unique_ptr<FadeOut> FadeOut::create(float seconds) {
  return std::make_unique<FadeOut>(toMicros(seconds));
}

void FadeOut::start(Node& target) {
  IntervalAction::start(target);
  from_ = target.opacity();
}

void FadeOut::apply(float progress) {
  // Opacity is a whole number, so the blend is rounded: from 255, progress 0.5 gives 127.5 and
  // sets 128. Progress 1 gives 0.
  target_->setOpacity(static_cast<int>(std::lround(static_cast<float>(from_) * (1 - progress))));
}

std::unique_ptr<Action> FadeOut::clone() const {
  return std::make_unique<FadeOut>(duration());
}
std::string FadeOut::describe() const {
  return describeTimed("fade-out", duration());
}

}  // namespace engine
