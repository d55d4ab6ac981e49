#pragma once

#include <memory>

#include "platform/host/application.h"

// The game's application object: start-up and the host's background and foreground events.
class AppDelegate : public engine::Application {
 public:
  bool start() override;
  void enterBackground() override;
  void enterForeground() override;
  void registerScreens(engine::ScreenRegistry& registry) override;

 private:
  // What the background event found, so the foreground event restores only that: an engine the game
  // had paused itself (pause popup) stays paused, music a case scene had stopped stays stopped.
  bool inBackground_ = false;
  bool resumeEngine_ = false;
  bool resumeMusic_ = false;
};

// The game's application object, as the hosts make it.
std::unique_ptr<engine::Application> makeGameApplication();
