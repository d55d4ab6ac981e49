#include "platform/engine/scheduler.h"

#include <algorithm>
#include <string_view>

namespace engine {

std::size_t TimerKeyHash::operator()(const TimerKey& key) const noexcept {
  const std::size_t target = std::hash<const void*>{}(key.target);
  const std::string_view callback(reinterpret_cast<const char*>(key.callback.data()),
                                  key.callback.size());
  return target ^ (std::hash<std::string_view>{}(callback) + 0x9e3779b97f4a7c15u + (target << 6) +
                   (target >> 2));
}

Scheduler::Timer* Scheduler::find(const TimerKey& key) const {
  auto found = byKey_.find(key);
  return found == byKey_.end() ? nullptr : found->second;
}

void Scheduler::drop(Timer& timer) {
  byKey_.erase(timer.key);
  timers_.remove(timer);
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
  byKey_[key] = &timers_.add(Timer{&owner, key, std::move(fn), interval, repeat, interval, false});
}

void Scheduler::unschedule(const TimerKey& key) {
  if (Timer* timer = find(key)) drop(*timer);
}

void Scheduler::removeAllFor(const Node* owner) {
  timers_.forEachOf(owner, [this](const Timer& timer) { byKey_.erase(timer.key); });
  timers_.removeAllOf(owner);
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
      drop(timer);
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
