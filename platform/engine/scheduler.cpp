#include "platform/engine/scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Timer* Scheduler::find(const TimerKey& key) const {
  for (const auto& timer : timers_) {
    if (!timer->dead && timer->key == key) return timer.get();
  }
  return nullptr;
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
  timers_.push_back(std::make_unique<Timer>(
      Timer{&owner, key, std::move(fn), interval, repeat, interval, false}));
}

void Scheduler::kill(Timer& timer) {
  timer.dead = true;
  hasDead_ = true;
  if (!updating_) dropDead();
}

void Scheduler::unschedule(const TimerKey& key) {
  if (Timer* timer = find(key)) kill(*timer);
}

void Scheduler::removeAllFor(const Node* owner) {
  bool any = false;
  for (const auto& timer : timers_) {
    if (!timer->dead && timer->owner == owner) {
      timer->dead = true;
      any = true;
    }
  }
  if (!any) return;
  hasDead_ = true;
  if (!updating_) dropDead();
}

bool Scheduler::isScheduled(const TimerKey& key) const {
  return find(key) != nullptr;
}

std::size_t Scheduler::size() const {
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(),
                                                [](const auto& timer) { return !timer->dead; }));
}

void Scheduler::dropDead() {
  if (!hasDead_) return;
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& timer) { return timer->dead; });
  hasDead_ = false;
}

void Scheduler::fireDue(Timer& timer, Micros dt) {
  timer.remaining -= dt;
  while (!timer.dead && timer.remaining <= 0) {
    // Book-keeping before the call, so the callback sees (and may change) the timer's next state.
    const Micros interval = timer.interval;
    if (timer.repeatsLeft == 0) {
      kill(timer);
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
  const bool outer = !updating_;
  updating_ = true;
  // Timers scheduled by a callback wait for the next frame: only the ones present now are stepped.
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Timer* timer = timers_[i].get();
    if (timer->dead || !timer->owner->isRunning()) continue;
    fireDue(*timer, dt);
  }
  if (outer) {
    updating_ = false;
    dropDead();
  }
}

}  // namespace engine
