#include "platform/engine/action_manager.h"

#include <algorithm>

#include "platform/engine/node.h"

namespace engine {

Action* ActionManager::add(Node& target, std::unique_ptr<Action> action) {
  Action* raw = action.get();
  entries_.push_back(Entry{&target, std::move(action), false});
  return raw;
}

void ActionManager::removeAllFor(const Node* target) {
  bool any = false;
  for (Entry& entry : entries_) {
    if (!entry.dead && entry.target == target) {
      entry.dead = true;
      any = true;
    }
  }
  if (!any) return;
  hasDead_ = true;
  if (!updating_) dropDead();
}

int ActionManager::runningCount(const Node* target) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [target](const Entry& e) { return e.runs(target); }));
}

std::vector<const Action*> ActionManager::runningFor(const Node* target) const {
  std::vector<const Action*> running;
  for (const Entry& e : entries_) {
    if (e.runs(target)) running.push_back(e.action.get());
  }
  return running;
}

std::size_t ActionManager::size() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::dropDead() {
  if (!hasDead_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
  hasDead_ = false;
}

void ActionManager::update(Micros dt) {
  const bool outer = !updating_;
  updating_ = true;
  // Actions started during this step take their first step next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
    Action* action = entries_[i].action.get();  // entries_ may grow while it steps
    action->update(dt);
    if (!entries_[i].dead && action->isDone()) {
      entries_[i].dead = true;
      hasDead_ = true;
    }
  }
  if (outer) {
    updating_ = false;
    dropDead();
  }
}

}  // namespace engine
