#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "platform/engine/node.h"
#include "platform/engine/stepped_list.h"
#include "platform/engine/time.h"

namespace engine {

struct TimerKeyHash {
  std::size_t operator()(const TimerKey& key) const noexcept;
};

// Member-callback timers keyed by (target, callback). Timers run in the order they were scheduled;
// a timer of a node that is not running keeps its countdown frozen. Callbacks may schedule and
// unschedule anything, themselves included: removal during an update only marks the timer, and it
// is dropped after. Look-ups by key and by owner go through indexes, so costs do not grow with the
// number of other timers.
class Scheduler {
 public:
  void schedule(Node& owner, const TimerKey& key, std::function<void(float)> fn, Micros interval,
                unsigned repeat);
  void unschedule(const TimerKey& key);
  void removeAllFor(const Node* owner);
  bool isScheduled(const TimerKey& key) const;
  void update(Micros dt);
  std::size_t size() const;

 private:
  struct Timer {
    Node* owner;  // the timers' index in the list is by owner
    TimerKey key;
    std::function<void(float)> fn;
    Micros interval;
    unsigned repeatsLeft;  // runs still to come after the next one; kRepeatForever never runs out
    Micros remaining;      // time until the next run
    bool dead = false;
  };

  Timer* find(const TimerKey& key) const;
  void drop(Timer& timer);
  void fireDue(Timer& timer, Micros dt);

  SteppedList<Timer> timers_;                                 // scheduling order
  std::unordered_map<TimerKey, Timer*, TimerKeyHash> byKey_;  // live timers only
};

}  // namespace engine
