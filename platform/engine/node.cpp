#include "platform/engine/node.h"

#include <algorithm>

#include "platform/engine/actions.h"
#include "platform/engine/context.h"
#include "platform/engine/director_impl.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
  // The director that holds the entries lets them go, whichever context is current now: contexts
  // may end in any order.
  if (Director* director = holder()) {
    director->impl().scheduler.removeAllFor(*this);
    director->impl().actions.removeAllFor(*this);
  }
}

Director* Node::holder() const {
  // A director that goes first forgets its entries here, so with none left the pointer may be
  // stale and is never followed.
  return ownTimers_.empty() && ownActions_.empty() ? nullptr : listedIn_;
}

Director& Node::registry() {
  // All of a node's timers and actions live in one director: the one that already holds some,
  // else the current one.
  if (!holder()) listedIn_ = &context().director();
  return *listedIn_;
}

void Node::setOpacity(int opacity) {
  opacity_ = std::clamp(opacity, 0, 255);
}

void Node::setZOrder(int z) {
  z_ = z;
  if (parent_) parent_->reorderChild(this);
}

void Node::attachChild(std::unique_ptr<Node> child, int z) {
  if (!child) return;
  Node* raw = child.get();
  raw->parent_ = this;
  raw->z_ = z;
  raw->arrival_ = nextChildArrival_++;
  // The newest arrival goes last unless a sibling has a higher z.
  if (!children_.empty() && children_.back()->z_ > z) childrenOutOfOrder_ = true;
  children_.push_back(std::move(child));
  if (running_ && !raw->running_) raw->onEnter();
}

void Node::sortChildren() const {
  std::sort(children_.begin(), children_.end(),
            [](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
              if (a->z_ != b->z_) return a->z_ < b->z_;
              return a->arrival_ < b->arrival_;
            });
  childrenOutOfOrder_ = false;
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  return owned;
}

void Node::reorderChild(Node* child) {
  // A fresh stamp puts it after every sibling of its z.
  child->arrival_ = nextChildArrival_++;
  childrenOutOfOrder_ = true;
}

std::unique_ptr<Node> Node::removeChild(Node* child) {
  std::unique_ptr<Node> owned = takeChild(child);
  if (!owned) return nullptr;
  if (owned->running_) owned->onExit();
  owned->parent_ = nullptr;
  return owned;
}

namespace {

// A child's onEnter/onExit may add or reorder its siblings, so walk a copy of the list and skip
// what is already in the wanted state (a child added meanwhile entered on arrival).
std::vector<Node*> snapshot(const std::vector<std::unique_ptr<Node>>& children) {
  std::vector<Node*> nodes;
  nodes.reserve(children.size());
  for (const auto& child : children) nodes.push_back(child.get());
  return nodes;
}

}  // namespace

void Node::onEnter() {
  running_ = true;
  for (Node* child : snapshot(children())) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  running_ = false;
  for (Node* child : snapshot(children())) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::drawContent(Canvas&, float) const {}

// Boxes -------------------------------------------------------

namespace {

Rect normalised(Point origin, float width, float height) {
  if (width < 0) {
    origin.x += width;
    width = -width;
  }
  if (height < 0) {
    origin.y += height;
    height = -height;
  }
  return {origin, {width, height}};
}

}  // namespace

Rect Node::boundingBox() const {
  const Size size = contentSize();
  const float width = size.width * scaleX_;
  const float height = size.height * scaleY_;
  return normalised({position_.x - anchor_.x * width, position_.y - anchor_.y * height}, width,
                    height);
}

Point Node::convertToWorldSpace(Point local) const {
  const Size size = contentSize();
  Point inParent{position_.x + (local.x - anchor_.x * size.width) * scaleX_,
                 position_.y + (local.y - anchor_.y * size.height) * scaleY_};
  return parent_ ? parent_->convertToWorldSpace(inParent) : inParent;
}

Rect Node::worldBoundingBox() const {
  const Size size = contentSize();
  const Point origin = convertToWorldSpace({0, 0});
  return normalised(origin, size.width * worldScaleX(), size.height * worldScaleY());
}

float Node::worldScaleX() const {
  return parent_ ? scaleX_ * parent_->worldScaleX() : scaleX_;
}
float Node::worldScaleY() const {
  return parent_ ? scaleY_ * parent_->worldScaleY() : scaleY_;
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

// Actions and timers ------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
  if (!action) return nullptr;
  action->start(*this);
  return registry().impl().actions.add(*this, std::move(action));
}

void Node::stopAllActions() {
  if (Director* director = holder()) director->impl().actions.removeAllFor(*this);
}

int Node::numberOfRunningActions() const {
  const Director* director = holder();
  return director ? director->impl().actions.runningCount(*this) : 0;
}

void Node::scheduleCallback(const TimerKey& key, TimerCallback run, Micros interval,
                            unsigned repeat) {
  registry().impl().scheduler.schedule(*this, key, run, interval, repeat);
}

void Node::unscheduleCallback(const TimerKey& key) {
  if (Director* director = holder()) director->impl().scheduler.unschedule(*this, key);
}

bool Node::isCallbackScheduled(const TimerKey& key) const {
  const Director* director = holder();
  return director && director->impl().scheduler.isScheduled(*this, key);
}

void Node::unscheduleAllCallbacks() {
  if (Director* director = holder()) director->impl().scheduler.removeAllFor(*this);
}

}  // namespace engine
