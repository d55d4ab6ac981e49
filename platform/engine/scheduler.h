#pragma once

#include "platform/engine/node.h"
#include "platform/engine/stepped_list.h"
#include "platform/engine/time.h"

namespace engine {

// One member-callback timer.
struct ScheduledTimer {
  Node* owner;
  TimerKey key;
  TimerCallback run;
  Micros interval;
  unsigned repeatsLeft;  // runs still to come after the next one; kRepeatForever never runs out
  Micros remaining;      // time until the next run
  bool dead = false;
  ScheduledTimer* nextOfOwner = nullptr;
};

// Member-callback timers keyed by (target, callback). Timers run in the order they were scheduled;
// a timer of a node that is not running keeps its countdown frozen. Callbacks may schedule and
// unschedule anything, themselves included: removal during an update only marks the timer, and it
// is dropped after. A node's timers are looked up among its own, so no cost grows with the number
// of other timers.
class Scheduler {
 public:
  using Timer = ScheduledTimer;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  // Lets go of the nodes that still have timers here (loose nodes that outlive it).
  ~Scheduler();

  void schedule(Node& owner, const TimerKey& key, TimerCallback run, Micros interval,
                unsigned repeat);
  void unschedule(Node& owner, const TimerKey& key);
  void removeAllFor(Node& owner);
  bool isScheduled(const Node& owner, const TimerKey& key) const;
  void update(Micros dt);
  std::size_t size() const;

 private:
  static Timer* find(const Node& owner, const TimerKey& key);
  void drop(Timer& timer);
  void fireDue(Timer& timer, Micros dt);

  SteppedList<Timer> timers_;  // scheduling order
};

}  // namespace engine
