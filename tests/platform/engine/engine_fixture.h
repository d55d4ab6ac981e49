#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/context.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/frame_clock.h"

namespace engine_test {

inline engine::Micros seconds(double s) {
  return engine::toMicros(s);
}

// A fresh engine context per test: a store file in its own temporary folder, an asset root that
// does not exist (every picture gets the placeholder size) and captured log lines. Frames of 1/60 s
// are cut so that 60 of them add up to exactly one second, as the hosts do.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine::ContextConfig config;
    config.assetRoot = folder() / "assets";  // absent until a test writes an asset
    config.storeFile = folder() / "settings.json";
    config.logSink = [this](std::string_view line) { log_.emplace_back(line); };
    config.openURL = [this](const std::string& url) { urls_.push_back(url); };
    context_ = std::make_unique<engine::Context>(std::move(config));
  }

  engine::Context& ctx() { return *context_; }
  engine::Director& director() { return context_->director(); }

  // Makes an empty scene and runs it as the first scene.
  engine::Scene* runNewScene(const std::string& name = "Test") {
    auto scene = engine::Scene::create(name);
    engine::Scene* raw = scene.get();
    director().runWithScene(std::move(scene));
    return raw;
  }

  void frame() { director().step(clock_.next()); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // Whole frames until `seconds` more have passed (rounded up to a frame).
  void advance(double seconds) {
    const engine::Micros target = director().now() + engine::toMicros(seconds);
    while (director().now() < target) frame();
  }
  // One step of an arbitrary length, outside the 1/60 s grid (the next frame() stays on it).
  void step(double seconds) { director().step(engine::toMicros(seconds)); }

  void writeAsset(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(folder() / "assets");
    std::ofstream(folder() / "assets" / name) << text;
  }
  // This test's own folder, removed after it.
  const std::filesystem::path& folder() const { return folder_.path(); }

  const std::vector<std::string>& logLines() const { return log_; }
  const std::vector<std::string>& urls() const { return urls_; }

  // Shared event list for probes. Declared before the context, so it outlives it and nodes may
  // write to it while they are torn down.
  std::vector<std::string> events;

 private:
  engine::TempFolder folder_{"engine-test"};
  std::vector<std::string> log_;
  std::vector<std::string> urls_;
  engine::FrameClock clock_{60};
  std::unique_ptr<engine::Context> context_;  // last: it goes first, before what it writes to
};

}  // namespace engine_test
