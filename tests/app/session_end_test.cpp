#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/game_application.h"
#include "app/game_state.h"
#include "harness/game_test.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/host_session.h"

namespace {

// What a node of the running scene finds of the game state when its scene ends.
struct Sighting {
  std::optional<int> hintsAtExit;
  std::optional<int> hintsAtDestruction;
  bool exited = false;
  bool destroyed = false;
};

std::optional<int> hintsNow() {
  if (!app::hasGameState()) return std::nullopt;
  return app::gameState().HINTS;
}

class StateReader : public engine::Node {
 public:
  explicit StateReader(Sighting& sighting) : sighting_(sighting) {}
  ~StateReader() override {
    sighting_.destroyed = true;
    sighting_.hintsAtDestruction = hintsNow();
  }
  void onExit() override {
    sighting_.exited = true;
    sighting_.hintsAtExit = hintsNow();
    Node::onExit();
  }

 private:
  Sighting& sighting_;
};

void expectTheStateWasThere(const Sighting& sighting) {
  EXPECT_TRUE(sighting.exited);
  EXPECT_TRUE(sighting.destroyed);
  EXPECT_EQ(sighting.hintsAtExit, std::optional<int>(kHintsAtLoad))
      << "the scene's exit ran after the game state had gone";
  EXPECT_EQ(sighting.hintsAtDestruction, std::optional<int>(kHintsAtLoad))
      << "the scene was destroyed after the game state had gone";
}

TEST(SessionEnd, TheRunningSceneEndsWhileTheGameStateStands) {
  engine::TempFolder folder("session-end");
  Sighting sighting;
  {
    engine::ContextConfig config;
    config.assetRoot = DETECTIVE_ASSET_DIR;
    config.storeFile = folder.path() / "settings.json";
    engine::HostSession session(std::move(config), [] { return makeGameApplication(); });
    ASSERT_TRUE(session.start());
    session.frame(engine::toMicros(0.1));
    session.context().director().runningScene()->addChild(std::make_unique<StateReader>(sighting));
  }
  expectTheStateWasThere(sighting);
  EXPECT_FALSE(app::hasGameState());
  EXPECT_FALSE(engine::hasContext());
}

// The game tests' fixture, made and ended by hand so the test can look after its end.
class OneGame : public harness::GameTest {
 public:
  void TestBody() override {}
  void startWithReader(Sighting& sighting) {
    ASSERT_TRUE(start());
    frame();
    scene()->addChild(std::make_unique<StateReader>(sighting));
  }
};

TEST(SessionEnd, TheGameFixtureEndsItsSceneWhileTheGameStateStands) {
  Sighting sighting;
  {
    OneGame game;
    game.startWithReader(sighting);
  }
  expectTheStateWasThere(sighting);
  EXPECT_FALSE(app::hasGameState());
}

}  // namespace
