#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/host/application.h"

namespace host_test {

// What the probe screen and application saw, in order: "began 100,200 @3" (GL point, frame count),
// "back @5", "background", "foreground".
struct ProbeRecord {
  std::vector<std::string> events;
};

// A screen layer that takes touches and the Back key and writes them down.
class ProbeLayer : public engine::Layer {
 public:
  explicit ProbeLayer(std::shared_ptr<ProbeRecord> record) : record_(std::move(record)) {}
  bool init() override;
  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;
  void backKeyPressed() override;

 private:
  void note(const std::string& phase, const engine::TouchSet& touches);
  std::shared_ptr<ProbeRecord> record_;
};

std::unique_ptr<engine::Scene> makeProbeScene(const std::string& name,
                                              std::shared_ptr<ProbeRecord> record);

// Starts with the probe scene "Probe" (or fails to start when told so); background counts itself
// in the store ("Backgrounds") the way the game saves its progress there; Back on the probe screen
// ends the engine. Registers one more screen, "Other", for --start.
class ProbeApp : public engine::Application {
 public:
  explicit ProbeApp(std::shared_ptr<ProbeRecord> record, bool startSucceeds = true)
      : record_(std::move(record)), startSucceeds_(startSucceeds) {}
  bool start() override;
  void enterBackground() override;
  void enterForeground() override;
  void registerScreens(engine::ScreenRegistry& registry) override;

 private:
  std::shared_ptr<ProbeRecord> record_;
  bool startSucceeds_;
};

}  // namespace host_test
