#pragma once

#include <memory>

#include "app/game_state.h"
#include "platform/host/application.h"

// The game's application object: the game state, start-up and the host's background and
// foreground events.
class AppDelegate : public engine::Application {
 public:
  bool start() override;
  void enterBackground() override;
  void enterForeground() override;
  void registerScreens(engine::ScreenRegistry& registry) override;

 private:
  // Whether the background event paused playing music, so the foreground event does not resume
  // music a case scene had stopped. Whether the game itself holds a pause is asked at the
  // foreground event, since a pause can come while the game is in the background.
  bool inBackground_ = false;
  bool resumeMusic_ = false;
  // The game state of this run: current from the application's making to its end, so every
  // screen of the run reaches it through app::gameState().
  app::GameStateScope gameState_;
};

// The game's application object, as the hosts make it.
std::unique_ptr<engine::Application> makeGameApplication();
