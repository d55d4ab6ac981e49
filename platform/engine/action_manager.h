#pragma once

#include <memory>
#include <vector>

#include "platform/engine/actions.h"
#include "platform/engine/stepped_list.h"
#include "platform/engine/time.h"

namespace engine {

class Node;

// Running actions in the order they were started, across all nodes, so the last started writes
// last. Actions of nodes that are not running stay frozen. A node's actions are found through an
// index, so asking about one node costs nothing for the others. Stopping actions while they are
// stepped only marks them; they are released after the step.
class ActionManager {
 public:
  Action* add(Node& target, std::unique_ptr<Action> action);
  void removeAllFor(const Node* target);
  int runningCount(const Node* target) const;
  // The target's running actions in the order they were started (for dumps).
  std::vector<const Action*> runningFor(const Node* target) const;
  void update(Micros dt);
  std::size_t size() const;

 private:
  struct Entry {
    Node* owner;  // the action's target; the list keeps an index by it
    std::unique_ptr<Action> action;
    bool dead = false;
    // Counts as running for its target: not stopped and not finished.
    bool runs() const { return !dead && !action->isDone(); }
  };

  SteppedList<Entry> entries_;
};

}  // namespace engine
