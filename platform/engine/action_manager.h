#pragma once

#include <memory>
#include <vector>

#include "platform/engine/actions.h"
#include "platform/engine/stepped_list.h"
#include "platform/engine/time.h"

namespace engine {

class Node;

// One running action and the node it runs on.
struct RunningAction {
  Node* target;
  std::unique_ptr<Action> action;
  bool dead = false;
  RunningAction* nextOfOwner = nullptr;
  // Counts as running: not stopped and not finished.
  bool runs() const { return !dead && !action->isDone(); }
};

// Running actions in the order they were started, across all nodes, so the last started writes
// last. Actions of nodes that are not running stay frozen. Stopping actions while they are stepped
// only marks them; they are released after the step. A node's actions are looked up among its own,
// so asking about one node costs nothing for the others.
class ActionManager {
 public:
  using Entry = RunningAction;

  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  // Lets go of the nodes that still have actions here (loose nodes that outlive it).
  ~ActionManager();

  Action* add(Node& target, std::unique_ptr<Action> action);
  void removeAllFor(Node& target);
  int runningCount(const Node& target) const;
  // The target's running actions in the order they were started (for dumps).
  std::vector<const Action*> runningFor(const Node& target) const;
  void update(Micros dt);
  std::size_t size() const;

 private:
  SteppedList<Entry> entries_;
};

}  // namespace engine
