#include "platform/engine/scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Timer* Scheduler::find(const TimerKey& key) const {
  return timers_.find([&key](const Timer& timer) { return timer.key == key; });
}

void Scheduler::schedule(Node& owner, const TimerKey& key, std::function<void(float)> fn,
                         Micros interval, unsigned repeat) {
  interval = std::max<Micros>(interval, 0);
  if (Timer* existing = find(key)) {
    // Rescheduling keeps the countdown so a clock restarted every frame still ticks.
    existing->interval = interval;
    existing->repeatsLeft = repeat;
    return;
  }
  timers_.add(Timer{&owner, key, std::move(fn), interval, repeat, interval, false});
}

void Scheduler::unschedule(const TimerKey& key) {
  if (Timer* timer = find(key)) timers_.remove(*timer);
}

void Scheduler::removeAllFor(const Node* owner) {
  timers_.removeIf([owner](const Timer& timer) { return timer.owner == owner; });
}

bool Scheduler::isScheduled(const TimerKey& key) const {
  return find(key) != nullptr;
}

std::size_t Scheduler::size() const {
  return timers_.size();
}

void Scheduler::fireDue(Timer& timer, Micros dt) {
  timer.remaining -= dt;
  while (!timer.dead && timer.remaining <= 0) {
    // Book-keeping before the call, so the callback sees (and may change) the timer's next state.
    const Micros interval = timer.interval;
    if (timer.repeatsLeft == 0) {
      timers_.remove(timer);
    } else {
      if (timer.repeatsLeft != kRepeatForever) --timer.repeatsLeft;
      timer.remaining += interval;
    }
    timer.fn(static_cast<float>(toSeconds(interval > 0 ? interval : dt)));
    // An every-frame timer runs once per frame, never in a loop.
    if (interval == 0) {
      timer.remaining = std::max<Micros>(timer.remaining, 0);
      break;
    }
  }
}

void Scheduler::update(Micros dt) {
  // Timers scheduled by a callback wait for the next frame (the list steps only those there now).
  timers_.step([this, dt](Timer& timer) {
    if (timer.owner->isRunning()) fireDue(timer, dt);
  });
}

}  // namespace engine
