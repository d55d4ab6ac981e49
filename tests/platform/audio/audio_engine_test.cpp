/*
 * Tests the rule that the audio engine records each call made by the game but passes on to its
 * device just those that change something. A table of small scripts runs against fresh engines
 * over a recording device, and the engine's own record, an observer and the device log are
 * compared. The remaining tests cover effect ids, the state that can be read back and the text
 * form of a call. The table's expected texts rely on that same text form, so a format change shows
 * up in both places.
 */
#include "platform/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>

#include "platform/headless/recording_audio_device.h"

namespace {

using engine::AudioEngine;

// Trace texts with effect ids numbered by first appearance (#1, #2, ...): ids are process-wide, so
// their values depend on which tests ran before.
std::vector<std::string> normalised(const std::vector<engine::AudioCall>& calls) {
  // Maps a real id to its number. emplace leaves a known id's entry alone, and the size is read
  // before the insertion, so ids 41, 42, 41 become #1, #2, #1 and a stop shows the same number as
  // its play.
  std::map<unsigned, int> order;
  std::vector<std::string> lines;
  for (engine::AudioCall call : calls) {
    std::string line = engine::formatAudioCall(call);
    // Id 0 marks a call that concerns no single effect; its text has no id to replace.
    if (call.id != 0) {
      const int n = order.emplace(call.id, static_cast<int>(order.size()) + 1).first->second;
      line = std::regex_replace(line, std::regex("id=\\d+"), "id=#" + std::to_string(n));
    }
    lines.push_back(line);
  }
  return lines;
}

struct ForwardingCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::function<void(AudioEngine&)> calls;
  std::size_t recorded;                // every call the game made
  std::vector<std::string> forwarded;  // what reached the device
};

class AudioForwarding : public ::testing::TestWithParam<ForwardingCase> {};

TEST_P(AudioForwarding, RecordsEveryCallAndForwardsOnlyChanges) {
  const ForwardingCase& c = GetParam();
  auto device = std::make_unique<engine::RecordingAudioDevice>();
  // Fetched before the move, because device is null afterwards. The log it refers to keeps filling
  // while the engine owns the device.
  const auto deviceLog = device->log();
  AudioEngine audio(std::move(device));
  std::vector<engine::AudioCall> observed;
  // Set before the script runs, so that the observer hears the first call as well.
  audio.setCallObserver([&observed](const engine::AudioCall& call) { observed.push_back(call); });

  c.calls(audio);

  EXPECT_EQ(audio.calls().size(), c.recorded);
  // The observer must hear the same calls in the same order as the record, including those the
  // device never gets.
  EXPECT_EQ(observed, audio.calls());
  EXPECT_EQ(normalised(*deviceLog), c.forwarded);
}

const ForwardingCase kForwardingCases[] = {
    {"ResumeWhenNotPausedIsNotForwarded",
     [](AudioEngine& a) {
       a.playBackgroundMusic("BG_music.mp3");
       a.resumeBackgroundMusic();
     },
     2,
     {"audio music-play \"BG_music.mp3\" loop"}},
    {"PauseTwiceIsForwardedOnce",
     [](AudioEngine& a) {
       // The false asks for a single play, hence "once" in the trace. Of the five calls, the
       // second pause and the second resume change nothing and are dropped.
       a.playBackgroundMusic("BG_music.mp3", false);
       a.pauseBackgroundMusic();
       a.pauseBackgroundMusic();
       a.resumeBackgroundMusic();
       a.resumeBackgroundMusic();
     },
     5,
     {"audio music-play \"BG_music.mp3\" once", "audio music-pause", "audio music-resume"}},
    {"PauseOrStopWithoutMusicIsNotForwarded",
     [](AudioEngine& a) {
       // With no track started there is nothing to pause, stop or resume, so three calls are
       // recorded and none goes through.
       a.pauseBackgroundMusic();
       a.stopBackgroundMusic();
       a.resumeBackgroundMusic();
     },
     3,
     {}},
    {"PlayingTheSameTrackAgainRestartsIt",
     [](AudioEngine& a) {
       // Starting the current track again counts as a change and is forwarded, unlike a repeated
       // stop: four calls, three forwarded.
       a.playBackgroundMusic("BG_music.mp3");
       a.playBackgroundMusic("BG_music.mp3");
       a.stopBackgroundMusic();
       a.stopBackgroundMusic();
     },
     4,
     {"audio music-play \"BG_music.mp3\" loop", "audio music-play \"BG_music.mp3\" loop",
      "audio music-stop"}},
    {"PlayWhilePausedStartsOverUnpaused",
     [](AudioEngine& a) {
       a.playBackgroundMusic("A.mp3");
       a.pauseBackgroundMusic();
       // Starting a new track ends the paused state left by the first one, so the resume that
       // follows has nothing to do.
       a.playBackgroundMusic("B.mp3");
       a.resumeBackgroundMusic();
     },
     4,
     {"audio music-play \"A.mp3\" loop", "audio music-pause", "audio music-play \"B.mp3\" loop"}},
    {"StopOfZeroUnknownOrFinishedEffectIsNotForwarded",
     [](AudioEngine& a) {
       const unsigned id = a.playEffect("Correct.mp3");
       // Reports the natural end of the effect. It is not a call of the game and not recorded, so
       // the count is four: one play and three stops.
       a.effectFinished(id);
       a.stopEffect(id);
       a.stopEffect(0);
       a.stopEffect(id + 1000);
     },
     4,
     {"audio effect-play \"Correct.mp3\" once id=#1"}},
    {"StopOfAPlayingEffectIsForwardedOnce",
     [](AudioEngine& a) {
       const unsigned id = a.playEffect("alphabet.mp3", true);
       a.stopEffect(id);
       a.stopEffect(id);
     },
     3,
     {"audio effect-play \"alphabet.mp3\" loop id=#1", "audio effect-stop id=#1"}},
    {"StopAllForwardsOnlyWhenSomethingPlays",
     [](AudioEngine& a) {
       a.stopAllEffects();
       const unsigned id = a.playEffect("Correct.mp3");
       // Empties the set of active effects, so stopping the same id afterwards is dropped, just as
       // the first stop-all was with nothing playing.
       a.stopAllEffects();
       a.stopEffect(id);
     },
     4,
     {"audio effect-play \"Correct.mp3\" once id=#1", "audio effect-stop-all"}},
    {"VolumesAreClampedAndUnchangedOnesNotForwarded",
     [](AudioEngine& a) {
       // Both volumes start at 1, so setting 1 changes nothing. 0 goes through, -3 is clamped to 0
       // and equals the current value, 2 is clamped to 1 and equals the starting value, and 0.5
       // goes through.
       a.setBackgroundMusicVolume(1);
       a.setBackgroundMusicVolume(0);
       a.setBackgroundMusicVolume(-3);
       a.setEffectsVolume(2);
       a.setEffectsVolume(0.5f);
     },
     5,
     {"audio music-volume 0.0", "audio effects-volume 0.5"}},
};

INSTANTIATE_TEST_SUITE_P(Rules, AudioForwarding, ::testing::ValuesIn(kForwardingCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(AudioEngine, EffectIdsAreUniqueNonZeroAndNeverReusedAcrossEngines) {
  std::set<unsigned> seen;
  // Three engines with 50 effects each must give 150 different ids, collected in one set. An
  // engine that started its own count would repeat ids in the second round.
  for (int engineIndex = 0; engineIndex < 3; ++engineIndex) {
    AudioEngine audio;
    for (int i = 0; i < 50; ++i) {
      const unsigned id = audio.playEffect("Correct.mp3");
      EXPECT_NE(id, 0u);
      EXPECT_TRUE(seen.insert(id).second) << "id " << id << " came twice";
      // Stops every second effect, so ids are drawn while some earlier ones are free and others
      // still active; neither kind may come back.
      if (i % 2) audio.stopEffect(id);
    }
  }
}

TEST(AudioEngine, KeepsStateTheGameCanRead) {
  AudioEngine audio;
  audio.playBackgroundMusic("BG_music.mp3");
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.backgroundMusic(), "BG_music.mp3");
  audio.pauseBackgroundMusic();
  // Paused music counts as not playing, although the track is still loaded.
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.setBackgroundMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.25f);

  const unsigned looped = audio.playEffect("alphabet.mp3", true);
  const unsigned once = audio.playEffect("Correct.mp3");
  EXPECT_EQ(audio.activeEffects(), (std::set<unsigned>{looped, once}));
  EXPECT_EQ(audio.effectFile(once), "Correct.mp3");
  // Stands for an effect that ended by itself. An effect's file is known just while the effect is
  // active, so it is gone from here on, while the looped one stays.
  audio.effectFinished(once);
  EXPECT_EQ(audio.activeEffects(), std::set<unsigned>{looped});
  EXPECT_EQ(audio.effectFile(once), std::nullopt);
  EXPECT_EQ(audio.effectFile(looped), "alphabet.mp3");
  EXPECT_EQ(audio.effectFile(0), std::nullopt);
  audio.stopAllEffects();
  EXPECT_TRUE(audio.activeEffects().empty());
  EXPECT_EQ(audio.effectFile(looped), std::nullopt);

  audio.clearCalls();
  EXPECT_TRUE(audio.calls().empty());
}

TEST(AudioEngine, FormatsEveryCallAsTheTracePrintsIt) {
  using Kind = engine::AudioCall::Kind;
  struct Case {
    engine::AudioCall call;
    const char* text;
  };
  // The arguments are kind, file, loop, id and volume, and each kind prints the ones that matter
  // to it: plays show file, loop and, for effects, the id; volumes show one decimal.
  const Case cases[] = {
      {engine::makeAudioCall(Kind::MusicPlay, "Play area BG MUSIC.mp3", true),
       "audio music-play \"Play area BG MUSIC.mp3\" loop"},
      {engine::makeAudioCall(Kind::MusicPlay, "BG_music.mp3", false),
       "audio music-play \"BG_music.mp3\" once"},
      {engine::makeAudioCall(Kind::MusicStop), "audio music-stop"},
      {engine::makeAudioCall(Kind::MusicPause), "audio music-pause"},
      {engine::makeAudioCall(Kind::MusicResume), "audio music-resume"},
      {engine::makeAudioCall(Kind::MusicVolume, {}, false, 0, 1), "audio music-volume 1.0"},
      {engine::makeAudioCall(Kind::EffectPlay, "Correct.mp3", false, 17),
       "audio effect-play \"Correct.mp3\" once id=17"},
      {engine::makeAudioCall(Kind::EffectPlay, "alphabet.mp3", true, 3),
       "audio effect-play \"alphabet.mp3\" loop id=3"},
      {engine::makeAudioCall(Kind::EffectStop, {}, false, 9), "audio effect-stop id=9"},
      {engine::makeAudioCall(Kind::EffectStopAll), "audio effect-stop-all"},
      {engine::makeAudioCall(Kind::EffectsVolume, {}, false, 0, 0), "audio effects-volume 0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::formatAudioCall(c.call), c.text);
}

}  // namespace
