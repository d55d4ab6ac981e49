#include "platform/engine/action_manager.h"

#include "platform/engine/node.h"

namespace engine {

ActionManager::~ActionManager() {
  // Only the node's own list of actions is emptied: its timers may still stand in the director's
  // other list, and Node::holder() stops following the director once both are empty.
  entries_.forEach([](const Entry& e) { e.target->ownActions_.clear(); });
}

Action* ActionManager::add(Node& target, std::unique_ptr<Action> action) {
  return entries_.add(Entry{&target, std::move(action), false, nullptr}, target.ownActions_)
      .action.get();
}

void ActionManager::removeAllFor(Node& target) {
  entries_.removeAll(target.ownActions_);
}

int ActionManager::runningCount(const Node& target) const {
  int running = 0;
  target.ownActions_.forEach([&running](const Entry& e) { running += e.runs() ? 1 : 0; });
  return running;
}

std::vector<const Action*> ActionManager::runningFor(const Node& target) const {
  std::vector<const Action*> running;
  target.ownActions_.forEach([&running](const Entry& e) {
    if (e.runs()) running.push_back(e.action.get());
  });
  return running;
}

std::size_t ActionManager::size() const {
  return entries_.size();
}

void ActionManager::update(Micros dt) {
  // Actions started during this step take their first step next frame.
  entries_.step([this, dt](Entry& e) {
    if (!e.target->isRunning()) return;
    e.action->update(dt);
    if (!e.dead && e.action->isDone()) entries_.remove(e, e.target->ownActions_);
  });
}

}  // namespace engine
