#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/stepped_list.h"
#include "platform/engine/time.h"
#include "platform/geometry/geometry.h"

namespace engine {

class Action;
class ActionManager;
class Canvas;
class Director;
class Scene;
class Scheduler;
struct RunningAction;
struct ScheduledTimer;

// Identifies a member callback for the scheduler: the object it runs on plus the member function
// pointer's bytes. Scheduling the same (target, callback) twice is the same timer.
struct TimerKey {
  const void* target = nullptr;
  std::array<unsigned char, 16> callback{};
  friend bool operator==(const TimerKey&, const TimerKey&) = default;
};

template <class T>
TimerKey makeTimerKey(const T* target, void (T::*callback)(float)) {
  static_assert(sizeof(callback) <= sizeof(TimerKey::callback));
  TimerKey key;
  key.target = target;
  std::memcpy(key.callback.data(), &callback, sizeof(callback));
  return key;
}

// Runs the member callback a key names on the object it names. A plain function, so a timer holds
// its callback without an allocation of its own.
using TimerCallback = void (*)(const TimerKey& key, float dt);

template <class T>
void runTimerCallback(const TimerKey& key, float dt) {
  void (T::*callback)(float);
  std::memcpy(&callback, key.callback.data(), sizeof(callback));
  // The key was made from the node itself, which is not const.
  (static_cast<T*>(const_cast<void*>(key.target))->*callback)(dt);
}

constexpr unsigned kRepeatForever = ~0u;

// Base of everything in a scene tree. A node owns its children (unique ownership); addChild hands
// back a plain pointer that stays valid for as long as the child is in the tree. Children are
// ordered by (z, arrival); every z change gives a fresh arrival stamp, so a node raised later draws
// above one raised earlier at the same z. Children with z < 0 draw before their parent, the rest
// after it.
class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Tree ------------------------------------------------------------------------------------------
  template <class T>
  T* addChild(std::unique_ptr<T> child, int z = 0) {
    T* raw = child.get();
    attachChild(std::unique_ptr<Node>(std::move(child)), z);
    return raw;
  }
  Node* parent() const { return parent_; }
  // Children in draw order (ascending z, then arrival).
  const std::vector<std::unique_ptr<Node>>& children() const {
    if (childrenOutOfOrder_) sortChildren();
    return children_;
  }
  // True while the node belongs to the running scene (or to one that takes part in a transition).
  bool isRunning() const { return running_; }

  // Placement (in the parent's coordinates) -------------------------------------------------------
  void setPosition(Point p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Point position() const { return position_; }
  void setAnchorPoint(Point anchor) { anchor_ = anchor; }
  Point anchorPoint() const { return anchor_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Uniform scale; only meaningful when both axes agree (the x scale is returned).
  float scale() const { return scaleX_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // Opacity 0..255; values outside are clamped.
  void setOpacity(int opacity);
  int opacity() const { return opacity_; }
  void setZOrder(int z);
  int zOrder() const { return z_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

  // Size of the node's own content before scaling (a sprite's picture, a label's text box).
  virtual Size contentSize() const { return contentSize_; }
  void setContentSize(Size s) { contentSize_ = s; }
  // Position, anchor, content size and current scale, in the parent's coordinates.
  Rect boundingBox() const;
  // The same box in the coordinates of the scene (window points).
  Rect worldBoundingBox() const;
  Point convertToWorldSpace(Point local) const;
  // Product of the scales of this node and every ancestor (per axis).
  float worldScaleX() const;
  float worldScaleY() const;
  // Visible itself and through every ancestor.
  bool isVisibleInTree() const;

  // Actions ---------------------------------------------------------------------------------------
  // Starts the action on this node: it captures its start values now and takes its first step in
  // the next frame. Returns a plain pointer owned by the engine (valid while the action runs).
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  int numberOfRunningActions() const;

  // Member-callback timers ------------------------------------------------------------------------
  // First run one interval after scheduling; a repeating timer keeps the remainder (no drift) and
  // catches up once per interval that passed in a long frame. Scheduling an already scheduled
  // callback keeps its countdown and only updates interval and repeat count. `repeat` counts the
  // runs after the first.
  template <class T>
  void schedule(void (T::*callback)(float), float intervalSeconds,
                unsigned repeat = kRepeatForever) {
    scheduleCallback(makeTimerKey<T>(static_cast<T*>(this), callback), &runTimerCallback<T>,
                     toMicros(intervalSeconds), repeat);
  }
  template <class T>
  void scheduleOnce(void (T::*callback)(float), float delaySeconds) {
    schedule(callback, delaySeconds, 0);
  }
  template <class T>
  void unschedule(void (T::*callback)(float)) {
    unscheduleCallback(makeTimerKey<T>(static_cast<T*>(this), callback));
  }
  template <class T>
  bool isScheduled(void (T::*callback)(float)) const {
    return isCallbackScheduled(makeTimerKey<T>(static_cast<const T*>(this), callback));
  }
  void unscheduleAllCallbacks();

  // What input dispatch looks for, so it can walk a tree without a cast per node. Set once by the
  // engine classes that take input.
  enum class InputRole : std::uint8_t { None, Menu, MenuItem, Layer };
  InputRole inputRole() const { return inputRole_; }

  // Looking inside, for dumps and tests ----------------------------------------------------------
  virtual std::string kind() const { return "node"; }
  // Picture name, text or other short description of the content ("" when none).
  virtual std::string describe() const { return {}; }

  // Scene membership, driven by the director. Entering starts (unfreezes) timers and actions.
  virtual void onEnter();
  virtual void onExit();

  // Draws the node's own content (not its children) with the opacity it inherits; nothing by
  // default.
  virtual void drawContent(Canvas& canvas, float opacity) const;

 protected:
  void scheduleCallback(const TimerKey& key, TimerCallback run, Micros interval, unsigned repeat);
  void unscheduleCallback(const TimerKey& key);
  bool isCallbackScheduled(const TimerKey& key) const;
  // For engine nodes that manage their own children (a menu item's pictures); the game never
  // removes.
  std::unique_ptr<Node> removeChild(Node* child);
  void setInputRole(InputRole role) { inputRole_ = role; }

 private:
  // They keep the node's own timers and actions below.
  friend class ActionManager;
  friend class Scheduler;

  void attachChild(std::unique_ptr<Node> child, int z);
  void reorderChild(Node* child);
  // Takes the child out of the list (no exit, parent kept); null when it is not a child.
  std::unique_ptr<Node> takeChild(Node* child);
  void sortChildren() const;

  Node* parent_ = nullptr;
  // Kept in draw order lazily: a child that arrives or is raised out of order only marks the list,
  // and the next reader sorts it once, so adding many children in falling z costs n log n, not n².
  mutable std::vector<std::unique_ptr<Node>> children_;
  mutable bool childrenOutOfOrder_ = false;
  Point position_;
  Point anchor_{0.5f, 0.5f};
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  bool visible_ = true;
  int opacity_ = 255;
  int z_ = 0;
  std::uint64_t arrival_ = 0;
  int tag_ = -1;
  bool running_ = false;
  InputRole inputRole_ = InputRole::None;
  // Arrival stamps only order siblings, so each parent counts its own.
  std::uint64_t nextChildArrival_ = 0;
  // The director holding this node's timers and actions, while it holds any.
  Director* holder() const;
  // The director new timers and actions go to.
  Director& registry();

  // This node's own timers and actions in the director's lists, threaded through the entries, so
  // they go with the node without a search and a node that never had any costs nothing. The
  // director that holds them (listedIn_) is asked to let them go, whichever context is current;
  // lists that go first forget them.
  Director* listedIn_ = nullptr;
  OwnerIndex<ScheduledTimer> ownTimers_;
  OwnerIndex<RunningAction> ownActions_;
};

}  // namespace engine
