#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "platform/engine/context.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/sprite.h"
#include "platform/host/application.h"

namespace engine {
class FrameClock;
class TempFolder;
}  // namespace engine

namespace harness {

class Monkey;

// A GoogleTest fixture with a fresh engine context and a fresh game state per test: recording
// audio, a settings file in its own temporary folder, the built asset pack, captured log lines and
// opened URLs, and a 1024 x 768 window unless the test asks for another before it starts anything.
// Time advances only through the fixture, in frames of 1/60 s (whole microseconds, 60 of them
// exactly one second).
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Must be called before the context is first used (before start/runScene/ctx).
  void useWindow(float width, float height);
  // Seeds the settings file before the context is made (e.g. to test a later run).
  void writeStoreFile(const std::string& json);
  // Seeds the settings file with these values, in the store's own format.
  void writeStoreValues(const nlohmann::json& values);

  engine::Context& ctx();
  // The game state of this test's application object (the values at load until the test or the
  // game changes them).
  app::GameState& state() { return app::gameState(); }
  // The game's start event (the real application object): title screen, first-run defaults, ad
  // hook.
  bool start();
  // Runs a scene as the first scene without the application's start event.
  void runScene(std::unique_ptr<engine::Scene> scene);
  // Like runScene, with the screen class's own scene factory: runScreen<Crime_Scene_7>().
  template <class Screen>
  Screen* runScreen() {
    ctx();  // the factory's creation step already reads the window
    runScene(Screen::scene());
    frame();
    return running<Screen>();
  }

  // Time -----------------------------------------------------------------------------------------
  void frame();                  // one frame of 1/60 s
  void advance(double seconds);  // whole frames until that much time has passed (rounded up)
  double now() const;            // virtual seconds since the context was made

  // Input in design units (the 1024 x 768 design space scaled to the window) -------------------
  void tap(float designX, float designY);  // began, one frame, ended
  void tap(engine::Point design) { tap(design.x, design.y); }
  void touchDown(float designX, float designY);
  void touchMove(float designX, float designY);
  void touchUp(float designX, float designY);
  void drag(float x1, float y1, float x2, float y2, int steps = 10);  // one move a frame
  void back();
  void background();
  void foreground();

  // Looking at the running scene -----------------------------------------------------------------
  engine::Scene* scene();
  std::string runningName();  // the running scene's name; empty before the first scene
  engine::Layer* layer();     // the running scene's screen layer
  template <class L>
  L* running() {
    return dynamic_cast<L*>(layer());
  }
  // Nodes anywhere in the running scene's tree, in draw order.
  engine::Sprite* find(const std::string& picture);
  std::vector<engine::Sprite*> findAll(const std::string& picture);
  engine::Label* findLabel(const std::string& text);
  engine::MenuItem* findItem(const std::string& normalPicture);
  // Design-space centre of a node (its world position divided by the design scale).
  engine::Point designPosition(const engine::Node& node);
  engine::Point toWindow(float designX, float designY);

  // What the game did ----------------------------------------------------------------------------
  const std::vector<engine::AudioCall>& audioCalls();
  // Files of the effects played since the last clearRecords(), in order.
  std::vector<std::string> effectsPlayed();
  const std::vector<std::string>& logLines() const { return log_; }
  bool logged(const std::string& line) const;
  const std::vector<std::string>& urls() const { return urls_; }
  int storeFlushes() const { return flushes_; }
  // The settings file as written on disk (parsed), and its path.
  std::string storeFileText() const;
  // The values of the settings file on disk; empty when there is none or it does not parse.
  nlohmann::json storeFileValues() const;
  const std::filesystem::path& storeFile() const { return storeFile_; }
  void clearRecords();  // forget audio calls, log lines, URLs and the flush count so far
  // The folder this test may write in; removed after the test.
  const std::filesystem::path& folder() const { return folder_; }

 private:
  friend class Monkey;
  void makeContext();

  std::filesystem::path folder_;
  std::filesystem::path storeFile_;
  engine::Size window_{1024, 768};
  std::unique_ptr<engine::Context> context_;
  std::vector<std::string> log_;
  std::vector<std::string> urls_;
  int flushes_ = 0;
  std::unique_ptr<engine::TempFolder> temp_;
  std::unique_ptr<engine::FrameClock> clock_;  // frames of 1/60 s that add up to whole seconds
  // The game's application object, made with the fixture so that its game state (the values at
  // load) is current for the whole test; its start event runs only through start().
  std::unique_ptr<engine::Application> app_;
  bool started_ = false;
};

}  // namespace harness
