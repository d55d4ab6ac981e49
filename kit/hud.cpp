// HUD, sound toggle, scene music, shutter and banners of the case scenes.
#include <string>

#include "kit/case_scene.h"
#include "kit/colours.h"
#include "kit/number_text.h"
#include "kit/sound_setting.h"
#include "kit/sounds.h"
#include "platform/engine/context.h"

namespace {

// The case scenes' toggle sets the effects volume only; the title's sets the music's too.
constexpr kit::SoundToggleLook kSoundToggle{kit::SoundReach::EffectsOnly, "Level_Sound.png",
                                            "Level_Mute.png"};

constexpr float kClockFontSize = 23;
constexpr float kHudFontSize = 25;

// The first and second scenes are searches: they have an object box, hints and the zero overlay.
bool hasSearchParts(const kit::KitConfig& config) {
  return config.family != kit::SceneFamily::Verdict;
}

}  // namespace

void Case_Scene::startSceneMusic() {
  engine::AudioEngine& audio = engine::context().audio();
  // A reloaded scene must never keep the loop of the copy it replaces.
  audio.stopBackgroundMusic();
  audio.stopAllEffects();
  sceneMusicId = audio.playEffect(kit::kSceneMusic, true);
}

void Case_Scene::openShutter(ShutterTimes times) {
  const kit::DesignSpace space = designSpace();
  const kit::ShutterPanels panels = kit::buildShutter(*this, space, kit::ShutterStart::Closed);
  shutterDown = panels.down;
  shutterUp = panels.up;
  shutterWait = panels.wait;
  kit::openShutter(panels, space, times);
}

void Case_Scene::showBanners() {
  const kit::Banners banners = kit::showCaseBanners(*this, designSpace());
  banner1 = banners.first;
  banner2 = banners.second;
}

void Case_Scene::buildHud() {
  buildHudBars();
  buildHudControls();
}

void Case_Scene::buildHudBars() {
  const kit::HudStyle& hud = config_.hud;
  const int z = hud.nodeZ;
  topBar = addDesignSprite("Top_Panal.png", {512, 625}, z);
  clockIcon = addDesignSprite("Time-Icon.png", {451, 625}, z);
  clockFrame = addDesignSprite("Small_panal.png", {511, 625}, z);
  bottomBar = addDesignSprite("Bottom-Panel.png", {510, hud.bottomBarY}, z);
  scoreIcon = addDesignSprite("Points.png", {865, 625}, z);
  scoreFrame = addDesignSprite("Small_panal.png", {970, 625}, z);
  soundFrame = addDesignSprite("Small_panal.png", {48, 625}, z);
  if (hasSearchParts(config_)) {
    objectBox = addDesignSprite("Box.png", {512, 57}, hud.boxZ);
    hintButton = addDesignSprite("Hint-Button.png", kit::kHintButtonPoint, z);
  }
}

void Case_Scene::buildHudControls() {
  const kit::HudStyle& hud = config_.hud;
  const std::string font(hud.font);
  const int z = hud.nodeZ;
  pauseButton = addDesignSprite("Pause_Button.png", kit::kPauseButtonPoint, z);
  timerLabel = addDesignLabel("00:00", font, kClockFontSize, kit::kWhite, {510, 625}, z);
  scoreLabel = addDesignLabel("0", font, kHudFontSize, kit::kWhite, kit::kScoreLabelPoint, z);
  if (hasSearchParts(config_)) {
    zeroOverlay = addDesignLabel("0", font, kHudFontSize, kit::kWhite, kit::kScoreLabelPoint,
                                 hud.zeroOverlayZ);
    zeroOverlay->setVisible(false);
    hintCountLabel = addDesignLabel(" ", font, kHudFontSize, kit::kBlue, {947, 82}, z);
  }
}

void Case_Scene::showHintCount() {
  if (hintCountLabel) hintCountLabel->setString(kit::numberText(hintCount));
}

void Case_Scene::buildSoundToggle(bool visible) {
  auto item = engine::MenuItem::create(kSoundToggle.onPicture, kSoundToggle.onPicture,
                                       [this](engine::MenuItem* sender) { SoundOnOff(sender); });
  // Scaled by the x scale both ways so the button keeps its proportions on any window.
  item->setScale(scaleX);
  auto menu = engine::Menu::create();
  menu->setPosition(at(kit::kSoundMenuPoint));
  menu->setVisible(visible);
  soundItem = menu->addItem(std::move(item));
  soundMenu = addChild(std::move(menu), kit::kSoundMenuZ);

  kit::showSoundSetting(kSoundToggle, soundItem);
}

void Case_Scene::SoundOnOff(engine::MenuItem* /*sender*/) {
  kit::flipSound(kSoundToggle, soundItem);
}
