/*
 * Checks the parts every case screen gets around its search: HUD, sound toggle, scene music,
 * shutter and banners. The HUD is tested as a table of configurations, each put into the shared
 * probe options before the scene is built, because the scene's constructor reads them there. The
 * other tests change the window, the sound state or single options and then compare positions in
 * design points, so that the window scale drops out. Timed parts are checked by advancing the
 * clock to just after a step should have ended.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "tests/kit/probe_test.h"

namespace kit_test {
namespace {

using kit::SceneFamily;

// One HUD configuration and what it must produce. When searchParts is false the scene has no
// object box or zero overlay, so boxZ and zeroOverlayZ are never compared and stand at 0.
struct HudCase {
  const char* name;
  kit::KitConfig config;
  bool searchParts;  // object box, hint button, hint count, zero overlay
  float bottomBarY;
  int boxZ;
  int zeroOverlayZ;
  int nodeZ;
  const char* font;
  friend std::ostream& operator<<(std::ostream& out, const HudCase& c) { return out << c.name; }
};

// Builds a config that differs from the defaults only in family and HUD style, so each table row
// names just the fields it changes.
kit::KitConfig config(SceneFamily family, kit::HudStyle hud) {
  kit::KitConfig c;
  c.family = family;
  c.hud = hud;
  return c;
}

const HudCase kHudCases[] = {
    {"FirstScene", config(SceneFamily::Search, {}), true, 64, 0, 1000, 0, "AlphaMaleModern"},
    {"FirstSceneCase1", config(SceneFamily::Search, {.font = "SnowForSanta"}), true, 64, 0, 1000, 0,
     "SnowForSanta"},
    {"FirstSceneCase11", config(SceneFamily::Search, {.bottomBarY = 60, .boxZ = 3}), true, 60, 3,
     1000, 0, "AlphaMaleModern"},
    {"SecondSceneCase4", config(SceneFamily::Followup, {.zeroOverlayZ = 10}), true, 64, 0, 10, 0,
     "AlphaMaleModern"},
    {"ThirdScene", config(SceneFamily::Verdict, {.bottomBarY = 62}), false, 62, 0, 0, 0,
     "AlphaMaleModern"},
    {"ThirdSceneCase3", config(SceneFamily::Verdict, {.bottomBarY = 62, .nodeZ = 10}), false, 62, 0,
     0, 10, "AlphaMaleModern"},
};

class HudBuild : public ProbeTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudBuild, FamilyVariantLaysOutItsParts) {
  const HudCase& c = GetParam();
  // This must come before runProbe: options set later would not reach the HUD, which is built
  // during init.
  probeOptions().config = c.config;
  ProbeScene* probe = runProbe();
  ASSERT_NE(probe, nullptr);

  EXPECT_EQ(designPosition(*probe->hud.bottomBar()), (engine::Point{510, c.bottomBarY}));
  EXPECT_EQ(probe->hud.topBar()->zOrder(), c.nodeZ);
  EXPECT_EQ(probe->hud.pauseButton()->zOrder(), c.nodeZ);
  EXPECT_EQ(probe->hud.timerLabel()->string(), "00:00");
  EXPECT_EQ(probe->hud.timerLabel()->fontFamily(), c.font);
  EXPECT_EQ(probe->hud.timerLabel()->fontSize(), 23);
  EXPECT_EQ(probe->hud.scoreLabel()->string(), "0");
  EXPECT_EQ(probe->hud.scoreLabel()->fontFamily(), c.font);
  EXPECT_EQ(find("Pause_Button.png"), probe->hud.pauseButton());
  EXPECT_EQ(designPosition(*probe->hud.pauseButton()), (engine::Point{60, 63}));

  // Search and Followup rows expect these parts, Verdict rows expect none. Comparing presence with
  // the flag checks both directions, and the block below reads the pointers only where they must
  // exist.
  EXPECT_EQ(find("Box.png") != nullptr, c.searchParts);
  EXPECT_EQ(find("Hint-Button.png") != nullptr, c.searchParts);
  EXPECT_EQ(probe->hud.zeroOverlay() != nullptr, c.searchParts);
  EXPECT_EQ(probe->hud.hintCountLabel() != nullptr, c.searchParts);
  if (c.searchParts) {
    EXPECT_EQ(probe->hud.objectBox()->zOrder(), c.boxZ);
    EXPECT_EQ(designPosition(*probe->hud.hintButton()), (engine::Point{961, 64}));
    EXPECT_EQ(probe->hud.zeroOverlay()->zOrder(), c.zeroOverlayZ);
    EXPECT_FALSE(probe->hud.zeroOverlay()->isVisible());
    EXPECT_EQ(probe->hud.zeroOverlay()->string(), "0");
    EXPECT_EQ(probe->hud.hintCountLabel()->color(), (engine::Color3{0, 0, 255}));
    EXPECT_EQ(probe->hud.hintCountLabel()->fontFamily(), c.font);
    EXPECT_EQ(probe->hud.hintCountLabel()->string(), "5");  // the scene's copy of HINTS
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, HudBuild, ::testing::ValuesIn(kHudCases),
                         [](const ::testing::TestParamInfo<HudCase>& param) {
                           // gtest allows only letters, digits and underscores in these names and
                           // wants each one to be unique, so the names in the table must keep to
                           // that.
                           return std::string(param.param.name);
                         });

// The design size is 1024 by 768, so the scales are 1280 / 1024 = 1.25 and 720 / 768 = 0.9375. The
// bar takes one for each axis, while the toggle uses 1.25 for both and keeps its shape.
TEST_F(ProbeTest, WideWindowStretchesBarsButNotTheSoundToggle) {
  useWindow(1280, 720);
  ProbeScene* probe = runProbe();
  EXPECT_FLOAT_EQ(probe->scaleX, 1.25f);
  EXPECT_FLOAT_EQ(probe->scaleY, 0.9375f);
  EXPECT_FLOAT_EQ(probe->hud.topBar()->scaleX(), 1.25f);
  EXPECT_FLOAT_EQ(probe->hud.topBar()->scaleY(), 0.9375f);
  EXPECT_FLOAT_EQ(probe->soundToggle.item()->scaleX(), 1.25f);
  EXPECT_FLOAT_EQ(probe->soundToggle.item()->scaleY(), 1.25f);
  EXPECT_EQ(designPosition(*probe->soundToggle.item()), (engine::Point{45, 625}));
  EXPECT_EQ(probe->soundToggle.menu()->zOrder(), 10);
}

TEST_F(ProbeTest, CreationLogsTheWindowSize) {
  useWindow(2048, 1536);
  runProbe();
  EXPECT_TRUE(logged("Width=2048.000000"));
  EXPECT_TRUE(logged("Height=1536.000000"));
  // Only the title and the map log their scale factors.
  EXPECT_FALSE(logged("scaleFactorx==2.000000"));
}

TEST_F(ProbeTest, SceneMusicLoopsAndStopsEverythingBefore) {
  ctx().audio().playBackgroundMusic("BG_music.mp3");
  // A looping effect would go on by itself, so it shows whether the new scene stops old effects as
  // well as the background music. The scene's own music is an effect too, which is why it is
  // looked up by its id among the active effects.
  const unsigned stale = ctx().audio().playEffect("alphabet.mp3", true);
  ProbeScene* probe = runProbe();
  EXPECT_FALSE(ctx().audio().isBackgroundMusicPlaying());
  EXPECT_EQ(ctx().audio().activeEffects().count(stale), 0u);
  EXPECT_EQ(ctx().audio().effectFile(probe->sceneMusicId()), "Play area BG MUSIC.mp3");
  EXPECT_EQ(ctx().audio().activeEffects().count(probe->sceneMusicId()), 1u);
}

TEST_F(ProbeTest, SoundToggleMutesEffectsOnlyAndBack) {
  ProbeScene* probe = runProbe();
  // An odd volume such as 0.7 would reveal a toggle that also reset the music to 0 or 1.
  ctx().audio().setBackgroundMusicVolume(0.7f);
  EXPECT_EQ(probe->soundToggle.item()->normalImage()->pictureName(), "Level_Sound.png");
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 1.0f);

  probe->SoundOnOff(nullptr);
  EXPECT_EQ(state().sound, 0);
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 0.0f);
  EXPECT_EQ(probe->soundToggle.item()->normalImage()->pictureName(), "Level_Mute.png");
  EXPECT_EQ(probe->soundToggle.item()->selectedImage()->pictureName(), "Level_Mute.png");
  EXPECT_FLOAT_EQ(ctx().audio().backgroundMusicVolume(), 0.7f);
  EXPECT_TRUE(logged("SoundOnOff"));

  // The way back goes through a real tap, so the menu item's link to the handler is tested along
  // with the handler called directly above.
  tapItem(*probe->soundToggle.item());
  EXPECT_EQ(state().sound, 1);
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 1.0f);
  EXPECT_EQ(probe->soundToggle.item()->normalImage()->pictureName(), "Level_Sound.png");
  EXPECT_FLOAT_EQ(ctx().audio().backgroundMusicVolume(), 0.7f);
}

TEST_F(ProbeTest, SceneMadeWhileMutedShowsMuteAndPlaysSilently) {
  // Set before the scene is built, since the toggle picks its picture and volume during init. The
  // music effect is still started at volume 0, so turning the sound on later needs no restart.
  state().sound = 0;
  ProbeScene* probe = runProbe();
  EXPECT_EQ(probe->soundToggle.item()->normalImage()->pictureName(), "Level_Mute.png");
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 0.0f);
  EXPECT_EQ(ctx().audio().activeEffects().count(probe->sceneMusicId()), 1u);
  probe->SoundOnOff(nullptr);
  EXPECT_FLOAT_EQ(ctx().audio().effectsVolume(), 1.0f);
}

TEST_F(ProbeTest, ShutterOpensInItsOwnTimes) {
  probeOptions().withShutter = true;
  probeOptions().shutterTimes = {0.2f, 0.5f, 0.5f};
  ProbeScene* probe = runProbe();
  EXPECT_EQ(probe->shutter().down->zOrder(), 500);
  // The parts move at the same time, each with its own duration. At 0.25 s only the 0.2 s part has
  // arrived; at 0.55 s the 0.5 s parts have too. Run one after another, they would still be moving
  // then.
  advance(0.25);
  EXPECT_EQ(designPosition(*probe->shutter().down), (engine::Point{512, 1236}));
  EXPECT_NE(designPosition(*probe->shutter().up), (engine::Point{512, -193}));
  advance(0.3);
  EXPECT_EQ(designPosition(*probe->shutter().up), (engine::Point{512, -193}));
  EXPECT_EQ(designPosition(*probe->shutter().wait), (engine::Point{512, -348}));
}

TEST_F(ProbeTest, BannersShrinkThenLeave) {
  probeOptions().withBanners = true;
  ProbeScene* probe = runProbe();
  EXPECT_EQ(probe->banners().first->zOrder(), 501);
  EXPECT_EQ(probe->banners().second->zOrder(), 500);
  EXPECT_GT(probe->banners().first->scaleX(), 5.0f);
  // At 0.55 s the banners have shrunk to normal size but have not yet left. By 0.75 s they are one
  // design width from the centre, on opposite sides: 512 - 1024 = -512 and 512 + 1024 = 1536.
  advance(0.55);
  EXPECT_FLOAT_EQ(probe->banners().first->scaleX(), 1.0f);
  EXPECT_NE(designPosition(*probe->banners().first), (engine::Point{-512, 541}));
  advance(0.2);
  EXPECT_EQ(designPosition(*probe->banners().first), (engine::Point{-512, 541}));
  EXPECT_EQ(designPosition(*probe->banners().second), (engine::Point{1536, 464}));
}

}  // namespace
}  // namespace kit_test
