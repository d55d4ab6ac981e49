// Sound through SDL_mixer (with SDL's dummy audio driver, which plays in real time without a sound
// card): one-shot effects report their end once, on the main thread's call; looped and stopped ones
// never do; missing or broken files play nothing and cost one log line.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/headless/temp_folder.h"
#include "platform/sdl/mixer_audio_device.h"

namespace engine::sdl {
namespace {

class DesktopMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ofstream(folder_.path() / "broken.mp3") << "this is not a sound";
    const auto lookup = [this](const std::string& name) -> std::optional<std::filesystem::path> {
      for (const auto& dir : {std::filesystem::path(DETECTIVE_ASSET_DIR), folder_.path()})
        if (std::filesystem::is_regular_file(dir / name)) return dir / name;
      return std::nullopt;
    };
    std::string error;
    device_ = MixerAudioDevice::open(
        lookup, [this](const std::string& line) { log_.push_back(line); }, &error);
    ASSERT_TRUE(device_) << error;
  }

  // Everything reported finished until `count` ids have come or the wait runs out.
  std::vector<unsigned> finishedWithin(std::size_t count, double seconds = 5) {
    std::vector<unsigned> all;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (all.size() < count && std::chrono::steady_clock::now() < deadline) {
      for (const unsigned id : device_->takeFinished()) all.push_back(id);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (const unsigned id : device_->takeFinished()) all.push_back(id);
    return all;
  }

  TempFolder folder_{"desktop-mixer"};
  std::vector<std::string> log_;
  std::unique_ptr<MixerAudioDevice> device_;
};

TEST_F(DesktopMixerTest, AOneShotEffectReportsItsEndOnceALoopedOneKeepsSounding) {
  device_->playEffect(1, "other button.mp3", false);
  device_->playEffect(2, "alphabet.mp3", true);
  EXPECT_EQ(finishedWithin(1), std::vector<unsigned>{1});
  EXPECT_EQ(device_->soundingEffects(), 1);
  EXPECT_TRUE(finishedWithin(1, 0.5).empty()) << "the end is reported once, the loop never ends";
  EXPECT_TRUE(log_.empty());
}

TEST_F(DesktopMixerTest, StoppedEffectsAreNotReportedAsPlayedOut) {
  device_->playEffect(3, "Correct.mp3", false);
  device_->playEffect(4, "alphabet.mp3", true);
  device_->playEffect(5, "alphabet.mp3", true);
  device_->stopEffect(3);
  device_->stopEffect(4);
  EXPECT_EQ(device_->soundingEffects(), 1);
  device_->stopAllEffects();
  EXPECT_EQ(device_->soundingEffects(), 0);
  EXPECT_TRUE(finishedWithin(1, 1.0).empty());
  device_->stopEffect(99);  // unknown ids are ignored
}

TEST_F(DesktopMixerTest, MoreEffectsThanChannelsAllPlayAndAllEnd) {
  constexpr unsigned kEffects = 40;
  for (unsigned id = 1; id <= kEffects; ++id) device_->playEffect(id, "other button.mp3", false);
  EXPECT_EQ(device_->soundingEffects(), static_cast<int>(kEffects));
  auto ended = finishedWithin(kEffects);
  std::sort(ended.begin(), ended.end());
  ASSERT_EQ(ended.size(), kEffects);
  for (unsigned id = 1; id <= kEffects; ++id) EXPECT_EQ(ended[id - 1], id);
}

TEST_F(DesktopMixerTest, MissingOrBrokenSoundsPlayNothingAndEndAtOnce) {
  device_->playEffect(7, "missing.mp3", false);
  device_->playEffect(8, "broken.mp3", false);
  device_->playEffect(9, "broken.mp3", true);
  device_->playMusic("broken.mp3", true);
  device_->playMusic("missing.mp3", true);
  EXPECT_EQ(device_->soundingEffects(), 0);
  EXPECT_EQ(device_->takeFinished(), (std::vector<unsigned>{7, 8}));
  // The asset catalog reports missing files; a file that is there but unreadable is reported here,
  // once however often it is played.
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("sound broken.mp3 cannot be loaded"), std::string::npos) << log_[0];
}

TEST_F(DesktopMixerTest, MusicPlaysPausesAndStopsAndOnlyOneMixerOpensAtATime) {
  device_->playMusic("BG_music.mp3", true);
  device_->setMusicVolume(0.5f);
  device_->pauseMusic();
  device_->resumeMusic();
  device_->stopMusic();
  EXPECT_TRUE(log_.empty());
  std::string error;
  EXPECT_FALSE(MixerAudioDevice::open({}, {}, &error));
  EXPECT_EQ(error, "sound is already open");
}

TEST_F(DesktopMixerTest, VolumesApplyAtOnceToWhatPlaysAndToWhatStartsLater) {
  device_->playEffect(1, "alphabet.mp3", true);
  device_->setEffectsVolume(0.5f);
  device_->setMusicVolume(0.25f);
  EXPECT_NEAR(*device_->effectVolume(1), 0.5f, 0.01f);
  EXPECT_NEAR(device_->musicVolume(), 0.25f, 0.01f);
  // Enough effects that the mixer needs more channels: the new ones play at the same volume.
  for (unsigned id = 2; id <= 40; ++id) device_->playEffect(id, "alphabet.mp3", true);
  EXPECT_NEAR(*device_->effectVolume(40), 0.5f, 0.01f);
  device_->setEffectsVolume(0);
  EXPECT_EQ(*device_->effectVolume(1), 0.0f);
  EXPECT_EQ(*device_->effectVolume(40), 0.0f);
  device_->setEffectsVolume(7);  // out of range is clamped
  EXPECT_EQ(*device_->effectVolume(1), 1.0f);
  EXPECT_FALSE(device_->effectVolume(41));
}

}  // namespace
}  // namespace engine::sdl

#endif  // DETECTIVE_DESKTOP_TESTS
