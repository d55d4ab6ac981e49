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
    folder_ = std::filesystem::temp_directory_path() /
              ("engine-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    engine::ContextConfig config;
    config.assetRoot = folder_ / "assets";  // absent until a test writes an asset
    config.storeFile = folder_ / "settings.json";
    config.logSink = [this](std::string_view line) { log_.emplace_back(line); };
    config.openURL = [this](const std::string& url) { urls_.push_back(url); };
    context_ = std::make_unique<engine::Context>(std::move(config));
  }
  ~EngineTest() override {
    context_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  engine::Context& ctx() { return *context_; }
  engine::Director& director() { return context_->director(); }

  // Makes a scene, lets `build` fill it, and runs it as the first scene.
  engine::Scene* runNewScene(const std::string& name = "Test") {
    auto scene = engine::Scene::create(name);
    engine::Scene* raw = scene.get();
    director().runWithScene(std::move(scene));
    return raw;
  }

  void frame() {
    ++frames_;
    const engine::Micros next = frames_ * engine::kMicrosPerSecond / 60;
    director().step(next - stepped_);
    stepped_ = next;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // Whole frames until `seconds` more have passed (rounded up to a frame).
  void advance(double seconds) {
    const engine::Micros target = director().now() + engine::toMicros(seconds);
    while (director().now() < target) frame();
  }
  // One step of an arbitrary length, outside the 1/60 s grid.
  void step(double seconds) { director().step(engine::toMicros(seconds)); }

  void writeAsset(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(folder_ / "assets");
    std::ofstream(folder_ / "assets" / name) << text;
  }

  const std::vector<std::string>& logLines() const { return log_; }

  // Shared event list for probes; it outlives the context, so nodes may write to it while torn
  // down.
  std::vector<std::string> events;
  const std::vector<std::string>& urls() const { return urls_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Context> context_;
  std::vector<std::string> log_;
  std::vector<std::string> urls_;
  std::int64_t frames_ = 0;
  engine::Micros stepped_ = 0;
};

}  // namespace engine_test
