/*
 * Implements a small application whose one layer writes down the touches and Back presses it gets.
 * Scenes, layers and the application share one ProbeRecord, so a test that holds the record can
 * still read the events after the session is gone. Entries for touches and Back carry the
 * director's frame count, which lets tests check timing as well as order.
 */
#include "tests/platform/host/probe_app.h"

#include <cstdio>

#include "platform/engine/context.h"
#include "platform/host/screen_registry.h"

namespace host_test {

bool ProbeLayer::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  setBackKeyEnabled(true);
  return true;
}

void ProbeLayer::note(const std::string& phase, const engine::TouchSet& touches) {
  const engine::Point p = touches.first().glLocation;
  char text[96];
  std::snprintf(text, sizeof text, "%s %g,%g @%llu", phase.c_str(), static_cast<double>(p.x),
                static_cast<double>(p.y),
                static_cast<unsigned long long>(engine::context().director().frameCount()));
  record_->events.emplace_back(text);
}

void ProbeLayer::touchesBegan(const engine::TouchSet& touches) {
  note("began", touches);
}
void ProbeLayer::touchesMoved(const engine::TouchSet& touches) {
  note("moved", touches);
}
void ProbeLayer::touchesEnded(const engine::TouchSet& touches) {
  note("ended", touches);
}

void ProbeLayer::backKeyPressed() {
  // Recorded before the engine is ended, with the frame count of that moment.
  record_->events.push_back("back @" + std::to_string(engine::context().director().frameCount()));
  engine::context().director().end();
}

std::unique_ptr<engine::Scene> makeProbeScene(const std::string& name,
                                              std::shared_ptr<ProbeRecord> record) {
  auto scene = engine::Scene::create(name);
  auto layer = std::make_unique<ProbeLayer>(std::move(record));
  // The constructor doesn't switch on touches or the Back key; without this call the layer would
  // not ask for them.
  layer->init();
  scene->addChild(std::move(layer));
  return scene;
}

bool ProbeApp::start() {
  // Fails before any scene is run, so the director is left untouched.
  if (!startSucceeds_) return false;
  engine::context().director().runWithScene(makeProbeScene("Probe", record_));
  return true;
}

void ProbeApp::enterBackground() {
  record_->events.push_back("background");
  engine::SettingsStore& store = engine::context().store();
  // Only sets the value and doesn't flush, which leaves the writing to the session.
  store.setInt("Backgrounds", store.getInt("Backgrounds") + 1);
}

void ProbeApp::enterForeground() {
  record_->events.push_back("foreground");
}

void ProbeApp::registerScreens(engine::ScreenRegistry& registry) {
  // The callback keeps its own share of the record and not a pointer to the application, so it
  // doesn't depend on how long the application lives.
  auto record = record_;
  registry.add("Other", [record] { return makeProbeScene("Other", record); });
}

}  // namespace host_test
