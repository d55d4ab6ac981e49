#include "platform/engine/scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() {
  // Only the node's own list of timers is emptied: its actions may still stand in the director's
  // other list, and Node::holder() stops following the director once both are empty.
  timers_.forEach([](const Timer& timer) { timer.owner->ownTimers_.clear(); });
}

Scheduler::Timer* Scheduler::find(const Node& owner, const TimerKey& key) {
  return owner.ownTimers_.find([&key](const Timer& timer) { return timer.key == key; });
}

void Scheduler::drop(Timer& timer) {
  timers_.remove(timer, timer.owner->ownTimers_);
}

void Scheduler::schedule(Node& owner, const TimerKey& key, TimerCallback run, Micros interval,
                         unsigned repeat) {
  interval = std::max<Micros>(interval, 0);
  if (Timer* existing = find(owner, key)) {
    // Rescheduling keeps the countdown so a clock restarted every frame still ticks.
    existing->interval = interval;
    existing->repeatsLeft = repeat;
    return;
  }
  timers_.add(Timer{&owner, key, run, interval, repeat, interval, false, nullptr},
              owner.ownTimers_);
}

void Scheduler::unschedule(Node& owner, const TimerKey& key) {
  if (Timer* timer = find(owner, key)) drop(*timer);
}

void Scheduler::removeAllFor(Node& owner) {
  timers_.removeAll(owner.ownTimers_);
}

bool Scheduler::isScheduled(const Node& owner, const TimerKey& key) const {
  return find(owner, key) != nullptr;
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
    timer.run(timer.key, static_cast<float>(toSeconds(interval > 0 ? interval : dt)));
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
