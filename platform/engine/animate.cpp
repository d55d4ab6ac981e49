/*
 * Plays a list of textures on a sprite as a timed action. Picture names become textures once, in
 * the current context's texture cache, and the action then holds plain pointers to them. The
 * interval base runs the clock and calls apply, which turns the elapsed time into a frame index
 * and touches the sprite when that index changes.
 */
#include <algorithm>
#include <cstdio>

#include "platform/engine/actions.h"
#include "platform/engine/context.h"
#include "platform/engine/sprite.h"

namespace engine {

std::unique_ptr<Animate> Animate::create(std::vector<std::string> pictureNames,
                                         float delaySeconds) {
  std::vector<const Texture*> frames;
  frames.reserve(pictureNames.size());
  for (const std::string& name : pictureNames)
    frames.push_back(context().textures().addImage(name));
  return std::make_unique<Animate>(std::move(frames), toMicros(delaySeconds));
}

// The base is initialised before the members, so frames.size() is read before the vector is moved
// away. A negative delay counts as zero in both places, which keeps the duration equal to frames
// times delay: 5 frames of 200 last 1000.
Animate::Animate(std::vector<const Texture*> frames, Micros delay)
    : IntervalAction(static_cast<Micros>(frames.size()) * std::max<Micros>(delay, 0)),
      frames_(std::move(frames)),
      delay_(std::max<Micros>(delay, 0)) {}

void Animate::apply(float progress) {
  if (frames_.empty()) return;
  const int last = static_cast<int>(frames_.size()) - 1;
  // Whole frames from the exact elapsed time, so frame k shows from k * delay on.
  int frame = last;
  // With 4 frames of delay 100, elapsed 250 gives frame 2. The delay test guards the division, and
  // min keeps the index inside the list.
  if (progress < 1 && delay_ > 0) frame = std::min(last, static_cast<int>(elapsed() / delay_));
  if (frame == current_) return;
  current_ = frame;
  // On a target that is not a sprite the action just runs out its time.
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(frames_[frame]);
}

std::unique_ptr<Action> Animate::clone() const {
  return std::make_unique<Animate>(frames_, delay_);
}

std::string Animate::describe() const {
  char text[64];
  std::snprintf(text, sizeof text, "animate(%zu frames, %.2fs)", frames_.size(),
                toSeconds(duration()));
  return text;
}

}  // namespace engine
