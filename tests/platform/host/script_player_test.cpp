/*
 * Plays parsed scripts against a session that runs the probe application and checks which events
 * arrive and at which frame. Before each frame the player issues the commands that are due, then
 * the session steps. The probe notes the frame count as it stands before that step, so events of
 * the first round carry @0. Dumps are gathered separately from the events.
 */
#include <gtest/gtest.h>

#include "platform/headless/temp_folder.h"
#include "platform/host/host_session.h"
#include "platform/host/script.h"
#include "tests/platform/host/probe_app.h"

namespace {

constexpr engine::Micros kFrame = 16667;

// A host session running the probe application, played by a script frame by frame.
class ScriptPlayerTest : public ::testing::Test {
 protected:
  void startSession(engine::Size window = {1024, 768}) {
    engine::ContextConfig config;
    config.windowSize = window;
    config.storeFile = folder_.path() / "settings.json";
    // The fixture owns the session and keeps a share of the record, so events can be read while
    // the session runs.
    session_ = std::make_unique<engine::HostSession>(
        std::move(config), [this] { return std::make_unique<host_test::ProbeApp>(record_); });
    ASSERT_TRUE(session_->start());
  }

  // Plays the script to its end (or `quit`), one frame after another, as the hosts do.
  engine::ScriptPlayer play(const std::string& text, int maxFrames = 10000) {
    std::string error;
    auto commands = engine::parseScript(text, &error);
    EXPECT_TRUE(commands) << error;
    engine::ScriptPlayer player(commands ? *commands : std::vector<engine::ScriptCommand>{},
                                [this](const std::string& tree) { dumps_.push_back(tree); });
    // The frame limit keeps a script that never finishes from hanging the test.
    for (int i = 0; i < maxFrames && !session_->ended(); ++i) {
      player.beforeFrame(*session_, kFrame);
      // Checked between the two calls, so a quit stops the loop without stepping another frame.
      if (player.quitRequested()) break;
      session_->frame(kFrame);
      // Checked after the step, so the frame in which the last command was issued is still run.
      if (player.finished()) break;
    }
    return player;
  }

  const std::vector<std::string>& events() const { return record_->events; }

  // Declared before the session and therefore destroyed after it: the session writes pending
  // settings when it is destroyed and needs the folder then.
  engine::TempFolder folder_{"script-player-test"};
  std::shared_ptr<host_test::ProbeRecord> record_ = std::make_shared<host_test::ProbeRecord>();
  std::unique_ptr<engine::HostSession> session_;
  std::vector<std::string> dumps_;
};

TEST_F(ScriptPlayerTest, TapIsBeganOneFrameEndedAtTheSamePoint) {
  startSession();
  play("tap 100 200\n");
  EXPECT_EQ(events(), (std::vector<std::string>{"began 100,200 @0", "ended 100,200 @1"}));
}

TEST_F(ScriptPlayerTest, DragMovesOnceAFrameAndEndsAtTheSecondPoint) {
  startSession();
  play("drag 0 0 100 50 4\n");
  // Four steps give four moves, each a quarter of the way: (100, 50) / 4 is (25, 12.5). The end
  // comes one frame after the last move, at the same point.
  EXPECT_EQ(events(),
            (std::vector<std::string>{"began 0,0 @0", "moved 25,12.5 @1", "moved 50,25 @2",
                                      "moved 75,37.5 @3", "moved 100,50 @4", "ended 100,50 @5"}));
}

TEST_F(ScriptPlayerTest, DragTakesTenStepsByDefault) {
  startSession();
  play("drag 0 0 100 0\n");
  // One began, ten moves and one ended.
  ASSERT_EQ(events().size(), 12u);
  EXPECT_EQ(events()[10], "moved 100,0 @10");
  EXPECT_EQ(events()[11], "ended 100,0 @11");
}

TEST_F(ScriptPlayerTest, CoordinatesAreDesignUnitsWhateverTheWindow) {
  startSession({2048, 1536});
  // The window is twice the design size, so coordinates double: 512 270 arrives as 1024,540. The
  // three commands don't wait for a frame, hence @0 for all of them.
  play("down 512 270\nmove 10 20\nup 1024 768\n");
  EXPECT_EQ(events(), (std::vector<std::string>{"began 1024,540 @0", "moved 20,40 @0",
                                                "ended 2048,1536 @0"}));
}

TEST_F(ScriptPlayerTest, WaitHoldsTheNextCommandForThatMuchFrameTime) {
  startSession();
  // A wait of 0 costs no frame: the third tap begins in frame 32, the one in which the second
  // ended.
  play("tap 1 1\nwait 0.5\ntap 2 2\nwait 0\ntap 3 3\n");
  // 0.5 s is 30 frames of 16667 us: the second tap begins 30 frames after the first one ended.
  EXPECT_EQ(events(),
            (std::vector<std::string>{"began 1,1 @0", "ended 1,1 @1", "began 2,2 @31",
                                      "ended 2,2 @32", "began 3,3 @32", "ended 3,3 @33"}));
}

TEST_F(ScriptPlayerTest, TheSameScriptKeepsItsTimingWithUnevenRealFrames) {
  startSession();
  std::string error;
  engine::ScriptPlayer player(*engine::parseScript("wait 0.1\ntap 5 5\n", &error));
  // Time counts once its frame has been stepped. The fourth call to beforeFrame knows of 95 ms, so
  // the tap has to wait for the fifth, and the sixth frame is there to end it.
  const engine::Micros frames[] = {40000, 50000, 5000, 30000, 30000, 10000};
  for (engine::Micros dt : frames) {
    player.beforeFrame(*session_, dt);
    session_->frame(dt);
  }
  // Due once 0.1 s of stepped time passed: after four frames (125 ms), not after three (95 ms).
  EXPECT_EQ(events(), (std::vector<std::string>{"began 5,5 @4", "ended 5,5 @5"}));
}

TEST_F(ScriptPlayerTest, BackBackgroundAndForegroundReachTheSession) {
  startSession();
  play("background\nforeground\nback\n");
  // All three commands go out before the first frame is stepped, so Back is noted at frame 0.
  EXPECT_EQ(events(), (std::vector<std::string>{"background", "foreground", "back @0"}));
  EXPECT_TRUE(session_->ended()) << "the probe ends the engine on Back";
  // The background event's setting is already on disk: the session wrote it after the event.
  engine::Logger quiet;
  engine::SettingsStore reread(folder_.path() / "settings.json", quiet);
  EXPECT_EQ(reread.getInt("Backgrounds"), 1);
}

TEST_F(ScriptPlayerTest, DumpHandsOverTheRunningScenesTree) {
  startSession();
  play("dump\n");
  ASSERT_EQ(dumps_.size(), 1u);
  // rfind with position 0 matches only at the very start, so this is a prefix test. The next line
  // looks for the layer as an indented child.
  EXPECT_EQ(dumps_[0].rfind("scene \"Probe\"", 0), 0u) << dumps_[0];
  EXPECT_NE(dumps_[0].find("\n  layer "), std::string::npos) << dumps_[0];
}

TEST_F(ScriptPlayerTest, QuitStopsBeforeTheRest) {
  startSession();
  const engine::ScriptPlayer player = play("tap 1 1\nquit\ntap 2 2\n");
  EXPECT_TRUE(player.quitRequested());
  // The second tap was never played, so the player is stopped but not finished.
  EXPECT_FALSE(player.finished());
  EXPECT_EQ(events(), (std::vector<std::string>{"began 1,1 @0", "ended 1,1 @1"}));
}

}  // namespace
