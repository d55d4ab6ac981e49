#include "kit/sound_toggle.h"

#include "kit/hud_layout.h"
#include "kit/sound_setting.h"

namespace kit {

namespace {

constexpr SoundToggleLook kLook{SoundReach::EffectsOnly, "Level_Sound.png", "Level_Mute.png"};

}  // namespace

void SoundToggle::build(engine::Node& layer, const DesignSpace& space, bool visible,
                        engine::MenuCallback onTap) {
  auto item = engine::MenuItem::create(kLook.onPicture, kLook.onPicture, std::move(onTap));
  // Scaled by the x scale both ways so the button keeps its proportions on any window.
  item->setScale(space.scaleX);
  auto menu = engine::Menu::create();
  menu->setPosition(space.at(kSoundMenuPoint));
  menu->setVisible(visible);
  item_ = menu->addItem(std::move(item));
  menu_ = layer.addChild(std::move(menu), kSoundMenuZ);

  showSoundSetting(kLook, item_);
}

void SoundToggle::flip() {
  flipSound(kLook, item_);
}

void SoundToggle::show() {
  if (menu_) menu_->setVisible(true);
}

}  // namespace kit
