/*
 * Combines actions into one: a sequence plays its steps in order, and a repeat restarts its inner
 * action each time it is done. Both rely on update returning the part of dt that an action did not
 * use, so time left over from one run flows into the next within the same frame. Steps and inner
 * actions are owned here and started on the wrapper's own target.
 */
#include <string>

#include "platform/engine/actions.h"

namespace engine {

std::unique_ptr<Sequence> Sequence::create(std::vector<std::unique_ptr<Action>> steps) {
  auto sequence = std::make_unique<Sequence>();
  for (auto& step : steps) {
    // Null steps are dropped here, so the other methods can use each step without a check.
    if (step) sequence->steps_.push_back(std::move(step));
  }
  return sequence;
}

// Starts just the first step. The later ones start when their turn comes, as an action such as a
// move reads its starting values from the node in start.
void Sequence::start(Node& target) {
  Action::start(target);
  current_ = 0;
  if (!steps_.empty()) steps_.front()->start(target);
}

// With steps of 100 and 50 and a dt of 120, the first step returns 20, the second is started and
// given those 20, and 0 is returned. An empty or finished sequence hands the whole dt back.
Micros Sequence::update(Micros dt) {
  while (current_ < steps_.size()) {
    Micros left = steps_[current_]->update(dt);
    if (!steps_[current_]->isDone()) return 0;
    // The overshoot carries into the next step, which starts from the node's values now.
    ++current_;
    if (current_ < steps_.size()) steps_[current_]->start(*target_);
    dt = left;
  }
  return dt;
}

bool Sequence::isDone() const {
  return current_ >= steps_.size();
}

std::unique_ptr<Action> Sequence::clone() const {
  std::vector<std::unique_ptr<Action>> copies;
  copies.reserve(steps_.size());
  for (const auto& step : steps_) copies.push_back(step->clone());
  return create(std::move(copies));
}

std::string Sequence::describe() const {
  std::string text = "sequence(";
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (i) text += ", ";
    text += steps_[i]->describe();
  }
  return text + ")";
}

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<Action> inner) {
  auto repeat = std::make_unique<RepeatForever>();
  repeat->inner_ = std::move(inner);
  return repeat;
}

void RepeatForever::start(Node& target) {
  Action::start(target);
  if (inner_) inner_->start(target);
}

// With an inner length of 100 and a dt of 250, two runs end, the third is left at 50, and no time
// is lost.
Micros RepeatForever::update(Micros dt) {
  if (!inner_) return 0;
  Micros given = dt;
  Micros left = inner_->update(given);
  while (inner_->isDone()) {
    inner_->start(*target_);
    // Nothing left, or the inner action took no time at all (zero length): one restart per update,
    // never an endless loop inside one frame.
    if (left <= 0 || left >= given) break;
    given = left;
    left = inner_->update(given);
  }
  // Reports all time as used, even what the loop dropped when it broke off.
  return 0;
}

// The copy holds a clone of the inner action, or none if there is none, and has to be started
// before it can be updated.
std::unique_ptr<Action> RepeatForever::clone() const {
  return create(inner_ ? inner_->clone() : nullptr);
}

std::string RepeatForever::describe() const {
  return "repeat-forever(" + (inner_ ? inner_->describe() : std::string()) + ")";
}

}  // namespace engine
