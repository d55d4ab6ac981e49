#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/canvas.h"
#include "platform/engine/context.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node.h"

namespace engine_test {

using Events = std::vector<std::string>;

// Writes "enter <name>", "exit <name>" and "destroy <name>" into a shared event list.
class Probe : public engine::Node {
 public:
  Probe(std::string name, Events& events) : name_(std::move(name)), events_(events) {}
  ~Probe() override { events_.push_back("destroy " + name_); }
  void onEnter() override {
    events_.push_back("enter " + name_);
    Node::onEnter();
  }
  void onExit() override {
    events_.push_back("exit " + name_);
    Node::onExit();
  }
  // Lets a test take a child out of the tree (the game never does).
  std::unique_ptr<Node> detach(Node* child) { return removeChild(child); }

 private:
  std::string name_;
  Events& events_;
};

// Timer callbacks that remember the virtual time of every run.
class Ticker : public engine::Node {
 public:
  void tick(float) { ticks.push_back(engine::context().director().now()); }
  void tock(float) { tocks.push_back(engine::context().director().now()); }
  std::vector<engine::Micros> ticks;
  std::vector<engine::Micros> tocks;
};

// A layer that writes every touch phase it hears as "began 10,20" (GL coordinates) and "back".
class TouchLayer : public engine::Layer {
 public:
  explicit TouchLayer(Events& events, std::string name = "layer")
      : events_(events), name_(std::move(name)) {
    setTouchEnabled(true);
  }
  void touchesBegan(const engine::TouchSet& t) override { record("began", t); }
  void touchesMoved(const engine::TouchSet& t) override { record("moved", t); }
  void touchesEnded(const engine::TouchSet& t) override { record("ended", t); }
  void backKeyPressed() override { events_.push_back(name_ + " back"); }

 private:
  void record(const char* phase, const engine::TouchSet& touches) {
    const engine::Point p = touches.first().glLocation;
    char text[96];
    std::snprintf(text, sizeof text, "%s %s %g,%g", name_.c_str(), phase, p.x, p.y);
    events_.push_back(text);
  }
  Events& events_;
  std::string name_;
};

// Remembers every draw call of a frame.
class RecordingCanvas : public engine::Canvas {
 public:
  struct Call {
    std::string what;  // picture name, label text, "dot", "layer" or "end layer"
    engine::Rect rect;
    float opacity = 0;
    engine::Point centre;
    float diameter = 0;
  };
  void beginFrame(engine::Size) override { calls.clear(); }
  void drawPicture(const std::string& name, const engine::Rect& dest, float opacity) override {
    calls.push_back({name, dest, opacity, {}, 0});
  }
  void drawText(const engine::Label& label, const engine::Rect& dest, float opacity) override {
    calls.push_back({label.string(), dest, opacity, {}, 0});
  }
  void drawDot(engine::Point centre, float diameter, engine::Color4 colour) override {
    calls.push_back({"dot", {}, colour.a, centre, diameter});
  }
  void beginLayer(float opacity) override { calls.push_back({"layer", {}, opacity, {}, 0}); }
  void endLayer() override { calls.push_back({"end layer", {}, 0, {}, 0}); }
  void endFrame() override {}

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.what);
    return out;
  }
  std::vector<Call> calls;
};

}  // namespace engine_test
