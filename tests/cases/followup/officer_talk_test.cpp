// The briefing's one-part officer talk in every second scene: the sprite shows and "alphabet.mp3"
// starts 0.2 s in, the 58-frame animation ends on its last picture at 11.8 s, the sound stops at
// 12.2 s; Case_Play cuts the sound short, and with sound off the talk runs silently.

#include "app/game_state.h"
#include "platform/engine/actions.h"
#include "tests/cases/followup/followup_test_support.h"

namespace followup_test {
namespace {

constexpr const char* kTalkSound = "alphabet.mp3";

class OfficerTalk : public EverySecondScene {
 protected:
  // Seconds since the scene entered (startSecond leaves one frame behind it).
  void advanceTo(double secondsSinceEntry) { advance(secondsSinceEntry - (now() - entered_)); }

  FollowupScene* start() {
    entered_ = now();
    return startSecond(GetParam());
  }

  double entered_ = 0;
};

TEST_P(OfficerTalk, RunsItsTimelineFromTheSceneStart) {
  FollowupScene* scene = start();
  const engine::Sprite* character = scene->officerTalk.character();
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(character->pictureName(), "Char_1.png");
  EXPECT_EQ(designPosition(*character), (engine::Point{670, 620}));
  EXPECT_EQ(character->zOrder(), 12);

  advanceTo(0.15);
  EXPECT_FALSE(character->isVisible());
  EXPECT_EQ(playingLoops(kTalkSound), 0);

  advanceTo(0.25);
  EXPECT_TRUE(character->isVisible());
  ASSERT_EQ(playingLoops(kTalkSound), 1);
  const unsigned talk = scene->officerTalk.soundId();
  EXPECT_TRUE(isPlaying(talk));

  // The last picture shows for the animation's last 0.2 s; it ends at 11.8 s and keeps it.
  advanceTo(11.55);
  EXPECT_NE(character->pictureName(), "Char_58.png");
  advanceTo(11.75);
  EXPECT_EQ(character->pictureName(), "Char_58.png");
  EXPECT_EQ(character->numberOfRunningActions(), 1);
  advanceTo(11.85);
  EXPECT_EQ(character->pictureName(), "Char_58.png");
  EXPECT_EQ(character->numberOfRunningActions(), 0);
  EXPECT_TRUE(isPlaying(talk));

  advanceTo(12.1);
  EXPECT_TRUE(isPlaying(talk));
  advanceTo(12.3);
  EXPECT_FALSE(isPlaying(talk));

  // Char_demo keeps running and never brings the talk back; the picture stays on frame 58.
  advanceTo(40);
  EXPECT_EQ(playingLoops(kTalkSound), 0);
  EXPECT_EQ(character->pictureName(), "Char_58.png");
}

TEST_P(OfficerTalk, CasePlayInTheMiddleStopsTheSoundAtOnce) {
  FollowupScene* scene = start();
  advanceTo(5);
  const unsigned talk = scene->officerTalk.soundId();
  ASSERT_TRUE(isPlaying(talk));
  pressCasePlay();
  EXPECT_TRUE(scene->searchStarted());
  EXPECT_FALSE(isPlaying(talk));
  EXPECT_FALSE(scene->officerTalk.character()->isVisible());

  advanceTo(12.3);  // Char_demo's first run stops a sound that has already ended
  EXPECT_EQ(playingLoops(kTalkSound), 0);
  EXPECT_EQ(playingLoops("Play area BG MUSIC.mp3"), 1);
}

TEST_P(OfficerTalk, CasePlayBeforeTheTalkStartsStopsNoSound) {
  FollowupScene* scene = start();
  ASSERT_LT(now() - entered_, 0.2);
  pressCasePlay();
  ASSERT_TRUE(scene->searchStarted());
  EXPECT_EQ(game_support::stopsOfUnstartedEffects(audioCalls()), 0);
}

TEST_P(OfficerTalk, CasePlayAfterTheTalkFindsTheSoundStopped) {
  FollowupScene* scene = start();
  advanceTo(13);
  EXPECT_EQ(playingLoops(kTalkSound), 0);
  clearRecords();
  pressCasePlay();
  EXPECT_TRUE(scene->searchStarted());
  EXPECT_EQ(playingLoops(kTalkSound), 0);
  EXPECT_EQ(count(effectsPlayed(), kTalkSound), 0);
}

TEST_P(OfficerTalk, WithSoundOffTheTalkRunsInaudibly) {
  state().sound = 0;
  FollowupScene* scene = start();
  EXPECT_EQ(ctx().audio().effectsVolume(), 0.0f);
  EXPECT_FALSE(scene->soundToggle.menu()->isVisible());
  advanceTo(0.25);
  EXPECT_TRUE(scene->officerTalk.character()->isVisible());
  EXPECT_EQ(playingLoops(kTalkSound), 1);
  advanceTo(11.9);
  EXPECT_EQ(scene->officerTalk.character()->pictureName(), "Char_58.png");
  advanceTo(12.3);
  EXPECT_EQ(playingLoops(kTalkSound), 0);
  pressCasePlay();
  EXPECT_EQ(ctx().audio().effectsVolume(), 0.0f);
  EXPECT_TRUE(scene->soundToggle.menu()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(AllCases, OfficerTalk, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace followup_test
