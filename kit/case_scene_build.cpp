// Scene music, shutter, banners, HUD and sound toggle of the case scenes.
#include "kit/case_scene.h"
#include "kit/sounds.h"
#include "platform/engine/context.h"

void Case_Scene::startSceneMusic() {
  engine::AudioEngine& audio = engine::context().audio();
  // A reloaded scene must never keep the loop of the copy it replaces.
  audio.stopBackgroundMusic();
  audio.stopAllEffects();
  sceneMusicId_ = audio.playEffect(kit::kSceneMusic, true);
}

void Case_Scene::stopSceneMusic() {
  kit::stopStartedEffect(sceneMusicId_);
}

void Case_Scene::openShutter(ShutterTimes times) {
  const kit::DesignSpace space = designSpace();
  shutter_ = kit::buildShutter(*this, space, kit::ShutterStart::Closed);
  kit::openShutter(shutter_, space, times);
}

void Case_Scene::showBanners() {
  banners_ = kit::showCaseBanners(*this, designSpace());
}

void Case_Scene::buildHud() {
  buildHudBars();
  buildHudControls();
}

void Case_Scene::buildHudBars() {
  hud.buildBars(*this, designSpace(), config_);
}

void Case_Scene::buildHudControls() {
  hud.buildControls(*this, designSpace(), config_);
}

void Case_Scene::showHintCount() {
  hud.showHintCount(hintCount);
}

void Case_Scene::buildSoundToggle(bool visible) {
  soundToggle.build(*this, designSpace(), visible,
                    [this](engine::MenuItem* sender) { SoundOnOff(sender); });
}

void Case_Scene::SoundOnOff(engine::MenuItem* /*sender*/) {
  soundToggle.flip();
}
