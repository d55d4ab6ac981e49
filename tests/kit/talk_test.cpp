/*
 * Follows the officer's talk on a probe scene by stepping frames and comparing sprite, picture,
 * running actions and sound just before and just after each expected change. The timeline test
 * measures from a start time taken before the scene exists, while the stop and pause tests advance
 * by relative amounts.
 */
#include <gtest/gtest.h>

#include "platform/engine/texture_cache.h"
#include "tests/kit/probe_test.h"

namespace kit_test {
namespace {

class OfficerTalk : public ProbeTest {
 protected:
  // The option has to be set before runProbe(), which creates the scene that reads it.
  ProbeScene* talkingProbe() {
    probeOptions().withTalk = true;
    ProbeScene* probe = runProbe();  // one frame in: counting from creation from here
    return probe;
  }
  // An id of 0 means no sound has started, so it is ruled out before the audio engine is asked
  // about the id.
  bool talkSoundPlaying(const ProbeScene& probe) {
    return probe.officerTalk.soundId() != 0 &&
           ctx().audio().activeEffects().count(probe.officerTalk.soundId()) == 1 &&
           ctx().audio().effectFile(probe.officerTalk.soundId()) == "alphabet.mp3";
  }
  // Runs until `seconds` since the scene was made.
  void until(double seconds) {
    while (now() < start_ + seconds) frame();
  }
  // Set it before the scene is made, or the frame spent in runProbe() is missing from the count.
  double start_ = 0;
};

TEST_F(OfficerTalk, Timeline) {
  start_ = now();
  ProbeScene* probe = talkingProbe();
  EXPECT_EQ(probe->officerTalk.character()->zOrder(), 12);
  EXPECT_EQ(designPosition(*probe->officerTalk.character()), (engine::Point{670, 620}));

  // 0.15 and 0.25 bracket the 0.2 s delay before officer and sound start together.
  until(0.15);
  EXPECT_FALSE(probe->officerTalk.character()->isVisible());
  EXPECT_FALSE(talkSoundPlaying(*probe));

  until(0.25);
  EXPECT_TRUE(probe->officerTalk.character()->isVisible());
  EXPECT_TRUE(talkSoundPlaying(*probe));

  // The 58th picture shows for the last 0.2 s of the animation, which ends at 11.8 s.
  until(11.55);
  EXPECT_NE(probe->officerTalk.character()->pictureName(), "Char_58.png");
  until(11.7);
  EXPECT_EQ(probe->officerTalk.character()->pictureName(), "Char_58.png");
  // The picture is the same before and after the end, so the action count tells a running
  // animation from a finished one.
  EXPECT_EQ(probe->officerTalk.character()->numberOfRunningActions(), 1);
  until(11.85);
  EXPECT_EQ(probe->officerTalk.character()->pictureName(), "Char_58.png");
  EXPECT_EQ(probe->officerTalk.character()->numberOfRunningActions(), 0);

  until(12.15);
  EXPECT_TRUE(talkSoundPlaying(*probe));
  until(12.25);
  EXPECT_FALSE(talkSoundPlaying(*probe));

  // The talk runs once; later Char_demo runs change nothing.
  const unsigned id = probe->officerTalk.soundId();
  until(25);
  EXPECT_EQ(probe->officerTalk.soundId(), id);
  EXPECT_EQ(probe->officerTalk.character()->pictureName(), "Char_58.png");
}

TEST_F(OfficerTalk, StoppedEarlyStaysStopped) {
  ProbeScene* probe = talkingProbe();
  advance(5);
  ASSERT_TRUE(talkSoundPlaying(*probe));
  probe->stopTalkSound();
  EXPECT_FALSE(talkSoundPlaying(*probe));
  // Runs to about 13 s, past the talk's own end near 12.2 s.
  advance(8);
  EXPECT_FALSE(talkSoundPlaying(*probe));
}

TEST_F(OfficerTalk, PauseHoldsTheTalk) {
  ProbeScene* probe = talkingProbe();
  ctx().director().pause();
  // Five times the 0.2 s delay passes, so a talk that ignored the pause would be visible by now.
  advance(1);
  EXPECT_FALSE(probe->officerTalk.character()->isVisible());
  ctx().director().resume();
  advance(0.3);
  EXPECT_TRUE(probe->officerTalk.character()->isVisible());
}

}  // namespace
}  // namespace kit_test
