/*
 * Plays the title screen on game time and checks the intro, music, buttons, mute toggle and back
 * key through the harness's records. A fixture starts the screen or sizes the window, then a test
 * advances the clock, taps in design coordinates and reads sprite positions, sounds, opened URLs
 * and the running scene. Tests that count clicks or URLs clear the records just before tapping, so
 * earlier sounds stay out of the count. Times in the main fixture run from the moment the screen
 * was started, while shutter times run from the tap.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "harness/game_test.h"
#include "map/map_view.h"
#include "platform/engine/actions.h"
#include "tests/game_support/effect_counts.h"
#include "title/hello_world.h"

namespace {

// Play and More both sound this file; the opening sound is a different one, so clicks() never
// counts it.
constexpr const char* kClick = "other button.mp3";

class TitleTest : public harness::GameTest {
 protected:
  void SetUp() override {
    title = runScreen<HelloWorld>();
    ASSERT_NE(title, nullptr);
    started = now();
  }
  // Runs until `seconds` after the title screen entered.
  void advanceTo(double seconds) { advance(seconds - (now() - started)); }
  int clicks() { return game_support::count(effectsPlayed(), kClick); }
  // Each axis is compared on its own, so the tolerance is a box of half a design unit around the
  // point, not a circle.
  bool near(engine::Point a, engine::Point b, float tolerance = 0.5f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
  }

  HelloWorld* title = nullptr;
  // Game time read once runScreen returns. advanceTo subtracts it, so a step asks only for the
  // time still left and small overshoots do not add up over a test.
  double started = 0;
};

struct IntroCheckpoint {
  double at;  // seconds after the screen entered
  const char* picture;
  engine::Point designPoint;
};

// Each move starts at its callback and takes 0.8 s; the checkpoints sit just before a move and
// safely after it.
const IntroCheckpoint kIntro[] = {
    {0.95, "Type_1.png", {512, 820}},         {0.95, "Officer-new-1.png", {-214, 284}},
    {0.95, "Play.png", {512, -285}},          {1.90, "Type_1.png", {512, 600}},
    {2.95, "Officer-new-1.png", {-214, 284}}, {2.95, "Officer-New-2.png", {1246, 294}},
    {3.90, "Officer-new-1.png", {190, 284}},  {3.90, "Officer-New-2.png", {825, 294}},
    {3.95, "Play.png", {512, -285}},          {3.95, "More.png", {512, -198}},
    {4.90, "Play.png", {512, 270}},           {4.90, "More.png", {512, 180}},
};

// The table must stay in ascending time order because advanceTo can only run forward. Play, for
// example, is still at y -285 at 3.95 s, starts at 4.0, arrives at 4.8 and is checked at 270 at
// 4.90.
TEST_F(TitleTest, IntroSlidesEachPartInOnItsOwnSecond) {
  for (const IntroCheckpoint& check : kIntro) {
    advanceTo(check.at);
    engine::Sprite* sprite = find(check.picture);
    ASSERT_NE(sprite, nullptr) << check.picture;
    const engine::Point at = designPosition(*sprite);
    EXPECT_TRUE(near(at, check.designPoint))
        << check.picture << " at " << check.at << " s is at (" << at.x << ", " << at.y << ")";
  }
}

TEST_F(TitleTest, LowerTitleShrinksFromFifteenTimesInPointEightSeconds) {
  engine::Sprite* lower = find("Type_2.png");
  ASSERT_NE(lower, nullptr);
  // The shrink may already have begun when the screen is handed over. At a steady rate, 14 units
  // of scale in 0.8 s is 17.5 per second, so 0.5 allows for about 0.03 s of it.
  EXPECT_NEAR(lower->scaleX(), 15.0f, 0.5f);
  advanceTo(0.9);
  EXPECT_FLOAT_EQ(lower->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(lower->scaleY(), 1.0f);
}

TEST_F(TitleTest, StartsTheTitleMusicAndTheOpeningSound) {
  EXPECT_EQ(ctx().audio().backgroundMusic(), "BG_music.mp3");
  EXPECT_TRUE(ctx().audio().isBackgroundMusicPlaying());
  const std::vector<std::string> effects = effectsPlayed();
  EXPECT_EQ(effects, std::vector<std::string>{"main screen button.mp3"});
}

TEST_F(TitleTest, TapWherePlayWillBeBeforeItRisesHitsNothing) {
  advanceTo(3.5);
  clearRecords();
  tap(512, 270);
  // Runs to 6.0 s, past the end of Play's rise and longer than the 2.1 s shutter, so a tap wrongly
  // kept for later would show up as a click or a scene change.
  advance(2.5);
  EXPECT_EQ(clicks(), 0);
  EXPECT_TRUE(urls().empty());
  EXPECT_EQ(running<HelloWorld>(), title);
  EXPECT_FALSE(title->isScheduled(&HelloWorld::SutterEffects));
}

TEST_F(TitleTest, TapOnPlayWhileItRisesCounts) {
  advanceTo(4.6);
  engine::Sprite* play = find("Play.png");
  const engine::Point rising = designPosition(*play);
  // These two bounds prove that the tap lands mid-move: -285 is Play's start and 270 its resting
  // place.
  ASSERT_GT(rising.y, -285.0f);
  ASSERT_LT(rising.y, 270.0f);
  clearRecords();
  // The upper part of Play, clear of More rising below it.
  tap(rising.x, rising.y + 40);
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(urls().empty());
  advance(2.2);
  EXPECT_NE(running<Map_View>(), nullptr);
}

TEST_F(TitleTest, PlayPulsesClosesTheShutterAndOpensTheMapAfterTwoPointOneSeconds) {
  advanceTo(5.0);
  clearRecords();
  // Taken before the tap, so any game time the tap itself uses is subtracted from the waits below.
  // The checks at 2.05 and 2.15 s bracket the change of scene at 2.1 s.
  const double tapped = now();
  // Play rests at y 270 and More at 180, and their boxes overlap, so tapping above Play's centre
  // hits Play alone.
  tap(512, 300);
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(urls().empty());

  struct Panel {
    const char* picture;
    engine::Point open, closed;
  };
  const Panel panels[] = {{"Down_Panal.png", {512, 1236}, {512, 575}},
                          {"Up_panal.png", {512, -193}, {512, 193}},
                          {"Please-wait.png", {512, -348}, {512, 348}}};
  for (const Panel& panel : panels) {
    EXPECT_TRUE(near(designPosition(*find(panel.picture)), panel.open)) << panel.picture;
  }
  advance(0.35 - (now() - tapped));
  for (const Panel& panel : panels) {
    EXPECT_TRUE(near(designPosition(*find(panel.picture)), panel.closed)) << panel.picture;
  }
  advance(2.05 - (now() - tapped));
  EXPECT_EQ(running<HelloWorld>(), title);
  // The pulse ends at the uniform mean scale.
  EXPECT_FLOAT_EQ(find("Play.png")->scaleX(), 1.0f);
  advance(2.15 - (now() - tapped));
  EXPECT_NE(running<Map_View>(), nullptr);
  EXPECT_EQ(scene()->name(), "Map_View");
}

TEST_F(TitleTest, MoreOpensTheMoreLinkAndStays) {
  advanceTo(5.0);
  clearRecords();
  tap(512, 160);
  EXPECT_EQ(urls(), std::vector<std::string>{"more"});
  EXPECT_EQ(clicks(), 1);
  // Longer than the shutter takes, so a Play press set off by the same tap would have left the
  // title by now.
  advance(3.0);
  EXPECT_EQ(running<HelloWorld>(), title);
}

TEST_F(TitleTest, OneTapOnPlayAndMoreDoesBothPlayFirst) {
  advanceTo(5.0);
  const engine::Rect play = find("Play.png")->boundingBox();
  const engine::Rect more = find("More.png")->boundingBox();
  ASSERT_TRUE(play.intersects(more));
  // Middle of the strip both boxes share: boxes spanning 200 to 340 and 130 to 230 would give (200
  // + 230) / 2 = 215. Dividing by scaleY below turns it into the design y that tap takes.
  const float overlapY =
      (std::max(play.minY(), more.minY()) + std::min(play.maxY(), more.maxY())) / 2;
  // Which URLs had been opened when each click sounded tells the order of the two buttons.
  std::vector<std::size_t> urlsAtClick;
  ctx().audio().setCallObserver([&](const engine::AudioCall& call) {
    if (call.kind == engine::AudioCall::Kind::EffectPlay && call.file == kClick) {
      urlsAtClick.push_back(urls().size());
    }
  });
  clearRecords();
  tap(512, overlapY / title->scaleY);
  // More clicks before it opens its link, so Play first gives 0 and 0. With More first, its link
  // would already be open when Play clicked, giving 0 and 1.
  EXPECT_EQ(urlsAtClick, (std::vector<std::size_t>{0, 0}));
  EXPECT_EQ(urls(), std::vector<std::string>{"more"});
  EXPECT_TRUE(title->isScheduled(&HelloWorld::SutterEffects));
  advance(2.2);
  EXPECT_NE(running<Map_View>(), nullptr);
}

TEST_F(TitleTest, MutingOnTheTitleSilencesMusicHereAndOnTheMap) {
  tap(536, 74);
  EXPECT_EQ(state().sound, 0);
  EXPECT_FLOAT_EQ(ctx().audio().backgroundMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 0.0f);
  EXPECT_NE(findItem("Sound_Off.png"), nullptr);

  advanceTo(5.0);
  tap(512, 300);
  advance(2.2);
  ASSERT_NE(running<Map_View>(), nullptr);
  // The map keeps the same music loaded, so silence there has to come from the volume staying at
  // 0.
  EXPECT_EQ(ctx().audio().backgroundMusic(), "BG_music.mp3");
  EXPECT_FLOAT_EQ(ctx().audio().backgroundMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 0.0f);
}

TEST_F(TitleTest, SecondToggleTurnsSoundBackOn) {
  tap(536, 74);
  tap(536, 74);
  EXPECT_EQ(state().sound, 1);
  EXPECT_FLOAT_EQ(ctx().audio().backgroundMusicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 1.0f);
  EXPECT_NE(findItem("Sound_On.png"), nullptr);
  EXPECT_TRUE(logged("SoundOnOff"));
}

TEST_F(TitleTest, BackKeyQuits) {
  back();
  EXPECT_TRUE(ctx().director().hasEnded());
}

TEST_F(TitleTest, BackKeyQuitsWhileTheShutterCloses) {
  advanceTo(5.0);
  tap(512, 300);
  // The panels need up to 0.35 s to close and the map opens at 2.1 s, so back arrives with the
  // scene change still pending.
  advance(0.2);
  back();
  EXPECT_TRUE(ctx().director().hasEnded());
}

// A title made while sound is off shows the muted toggle and keeps both volumes at 0.
class MutedTitleTest : public harness::GameTest {};

TEST_F(MutedTitleTest, TitleMadeWithSoundOffStartsMuted) {
  // Must be set before the screen is made, since the test never touches the toggle.
  state().sound = 0;
  ASSERT_NE(runScreen<HelloWorld>(), nullptr);
  EXPECT_FLOAT_EQ(ctx().audio().backgroundMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 0.0f);
  EXPECT_NE(findItem("Sound_Off.png"), nullptr);
}

// On a window that is not 4:3 the pulse ends at the uniform mean scale, so Play changes its
// proportions.
class WideTitleTest : public harness::GameTest {
 protected:
  // Only sizes the window; each test starts the screen itself afterwards, so the scale factors
  // come from 1280 / 1024 = 1.25 and 720 / 768 = 0.9375.
  void SetUp() override { useWindow(1280, 720); }
};

TEST_F(WideTitleTest, CreationLogsTheScaleFactorsThenTheWindowSize) {
  ASSERT_NE(runScreen<HelloWorld>(), nullptr);
  const std::vector<std::string> frameLines = {"scaleFactorx==1.250000", "scaleFactory==0.937500",
                                               "Width=1280.000000", "Height=720.000000"};
  const std::vector<std::string>& lines = logLines();
  const auto first = std::find(lines.begin(), lines.end(), frameLines[0]);
  // When the first line is missing the distance is 0, and this stops the test before the range
  // below would run past the end.
  ASSERT_GE(std::distance(first, lines.end()), std::ssize(frameLines));
  EXPECT_EQ(std::vector<std::string>(first, first + std::ssize(frameLines)), frameLines);
}

TEST_F(WideTitleTest, PlayPulseEndsAtTheMeanScaleOnBothAxes) {
  HelloWorld* title = runScreen<HelloWorld>();
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(title->scaleX, 1.25f);
  EXPECT_FLOAT_EQ(title->scaleY, 0.9375f);
  advance(5.0);
  engine::Sprite* play = find("Play.png");
  EXPECT_FLOAT_EQ(play->scaleX(), 1.25f);
  EXPECT_FLOAT_EQ(play->scaleY(), 0.9375f);
  EXPECT_EQ(designPosition(*play), (engine::Point{512, 270}));
  tap(512, 300);
  // Long enough for the pulse to finish but well short of the 2.1 s scene change, so the play
  // sprite still exists. Both axes end at 1.09375.
  advance(0.5);
  EXPECT_FLOAT_EQ(play->scaleX(), (1.25f + 0.9375f) / 2);
  EXPECT_FLOAT_EQ(play->scaleY(), (1.25f + 0.9375f) / 2);
}

}  // namespace
