#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/time.h"
#include "platform/geometry/geometry.h"

namespace engine {

class Node;
struct Texture;

// Something that changes a node over time. An action captures its start values when it is started
// on a node and takes its first step in the next frame. Time that overshoots the end of one step of
// a sequence carries into the next step within the same update, so chained moves keep exact timing.
class Action {
 public:
  virtual ~Action() = default;
  // Called once when the action is run on a node.
  virtual void start(Node& target);
  // Advances by dt; returns the part of dt that was not needed (0 while still running).
  virtual Micros update(Micros dt) = 0;
  virtual bool isDone() const = 0;
  virtual std::unique_ptr<Action> clone() const = 0;
  // Short text for dumps, e.g. "move-to(0.80s)".
  virtual std::string describe() const = 0;
  Node* target() const { return target_; }

 protected:
  Node* target_ = nullptr;
};

// An action with a fixed duration that interpolates from captured start values; duration 0
// completes on its first update and leaves the end values.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(Micros duration) : duration_(duration) {}
  void start(Node& target) override;
  Micros update(Micros dt) override;
  bool isDone() const override { return started_ && elapsed_ >= duration_; }
  Micros duration() const { return duration_; }
  // Time stepped since the start, capped at the duration.
  Micros elapsed() const { return elapsed_; }

 protected:
  // progress in [0, 1]
  virtual void apply(float progress) = 0;

 private:
  Micros duration_;
  Micros elapsed_ = 0;
  bool started_ = false;  // stepped at least once since start(): a zero-length action is done then
};

class MoveTo : public IntervalAction {
 public:
  static std::unique_ptr<MoveTo> create(float seconds, Point to);
  MoveTo(Micros duration, Point to) : IntervalAction(duration), to_(to) {}
  void start(Node& target) override;
  std::unique_ptr<Action> clone() const override;
  std::string describe() const override;

 protected:
  void apply(float progress) override;

 private:
  Point from_;
  Point to_;
};

class ScaleTo : public IntervalAction {
 public:
  static std::unique_ptr<ScaleTo> create(float seconds, float scale);
  static std::unique_ptr<ScaleTo> create(float seconds, float scaleX, float scaleY);
  ScaleTo(Micros duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
  void start(Node& target) override;
  std::unique_ptr<Action> clone() const override;
  std::string describe() const override;

 protected:
  void apply(float progress) override;

 private:
  float fromX_ = 1, fromY_ = 1;
  float toX_, toY_;
};

// Fades from the current opacity to 0.
class FadeOut : public IntervalAction {
 public:
  static std::unique_ptr<FadeOut> create(float seconds);
  explicit FadeOut(Micros duration) : IntervalAction(duration) {}
  void start(Node& target) override;
  std::unique_ptr<Action> clone() const override;
  std::string describe() const override;

 protected:
  void apply(float progress) override;

 private:
  int from_ = 255;
};

// Shows numbered pictures one after another on a sprite, `delay` seconds each, and keeps the last
// one.
class Animate : public IntervalAction {
 public:
  static std::unique_ptr<Animate> create(std::vector<std::string> pictureNames, float delaySeconds);
  Animate(std::vector<const Texture*> frames, Micros delay);
  std::unique_ptr<Action> clone() const override;
  std::string describe() const override;
  int currentFrame() const { return current_; }  // -1 before the first step

 protected:
  void apply(float progress) override;

 private:
  std::vector<const Texture*> frames_;
  Micros delay_;
  int current_ = -1;
};

// Runs its steps one after another; each step starts from the node's values at the moment it
// begins.
class Sequence : public Action {
 public:
  static std::unique_ptr<Sequence> create(std::vector<std::unique_ptr<Action>> steps);
  template <class... A>
  static std::unique_ptr<Sequence> of(std::unique_ptr<A>... steps) {
    std::vector<std::unique_ptr<Action>> list;
    (list.push_back(std::move(steps)), ...);
    return create(std::move(list));
  }
  void start(Node& target) override;
  Micros update(Micros dt) override;
  bool isDone() const override;
  std::unique_ptr<Action> clone() const override;
  std::string describe() const override;

 private:
  std::vector<std::unique_ptr<Action>> steps_;
  std::size_t current_ = 0;
};

// Restarts its inner action (from the node's values at that moment) whenever it ends; never done.
class RepeatForever : public Action {
 public:
  static std::unique_ptr<RepeatForever> create(std::unique_ptr<Action> inner);
  void start(Node& target) override;
  Micros update(Micros dt) override;
  bool isDone() const override { return false; }
  std::unique_ptr<Action> clone() const override;
  std::string describe() const override;

 private:
  std::unique_ptr<Action> inner_;
};

}  // namespace engine
