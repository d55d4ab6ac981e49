/*
 * Builds the investigation screen in two separate calls: one adds the pictures and starts the case
 * picture's endless pulse, the other adds the Next button, so the caller decides when the player
 * can move on. Both work in design points multiplied by the window's scales, and both return raw
 * pointers to nodes that the layer's tree holds.
 */
#include "cases/search/investigation_screen.h"

#include "kit/design_space.h"
#include "platform/engine/actions.h"
#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/sprite.h"

namespace search {

namespace {

constexpr int kScreenZ = 15;
// Higher than kScreenZ, so the button draws over the pictures.
constexpr int kNextZ = 50;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseUpSeconds = 1.05f;
constexpr float kPulseDownSeconds = 1.1f;

// Takes x and y as design points and scales them itself; passing scaled values would apply the
// scale twice.
engine::Sprite* addPicture(engine::Layer& layer, const std::string& picture, float x, float y,
                           float scaleX, float scaleY, float factor = 1.0f) {
  auto* sprite = layer.addChild(engine::Sprite::create(picture), kScreenZ);
  sprite->setPosition(x * scaleX, y * scaleY);
  sprite->setScaleX(factor * scaleX);
  sprite->setScaleY(factor * scaleY);
  return sprite;
}

}  // namespace

InvestigationScreen buildInvestigationScreen(engine::Layer& layer,
                                             const InvestigationLayout& layout, float scaleX,
                                             float scaleY) {
  InvestigationScreen screen;
  screen.background =
      addPicture(layer, "inv_bg.png", kit::kDesignCentre.x, kit::kDesignCentre.y, scaleX, scaleY);
  screen.panel = addPicture(layer, "Popup_panal.png", 512, 450, scaleX, scaleY);
  screen.operation = addPicture(layer, "Operation_Image.png", 512, 450, scaleX, scaleY);
  screen.frame = addPicture(layer, "Pana.png", 515, 172, scaleX, scaleY);
  // The case picture's own factor lasts only until the pulse takes over, because ScaleTo aims at
  // absolute scales. With scaleX 0.5 and casePictureScale 2 it starts at 1.0, goes to 0.6 in 1.05
  // s, then to 0.5 in 1.1 s, and from there swings between 0.5 and 0.6.
  screen.casePicture =
      addPicture(layer, layout.casePicture, 515, 172, scaleX, scaleY, layout.casePictureScale);
  // Both axes follow the x scale, so on a window that is not 4:3 the picture changes shape.
  screen.casePicture->runAction(engine::RepeatForever::create(
      engine::Sequence::of(engine::ScaleTo::create(kPulseUpSeconds, kPulseScale * scaleX),
                           engine::ScaleTo::create(kPulseDownSeconds, scaleX))));
  return screen;
}

engine::MenuItem* addNextButton(engine::Layer& layer, float scaleX, float scaleY,
                                std::function<void()> onNext) {
  auto item = engine::MenuItem::create("Next_button.png", "Next_button.png",
                                       [onNext = std::move(onNext)](engine::MenuItem*) {
                                         if (onNext) onNext();
                                       });
  item->setPosition(960 * scaleX, 64 * scaleY);
  item->setScaleX(scaleX);
  item->setScaleY(scaleY);
  auto menu = engine::Menu::create();
  menu->setPosition(0, 0);
  // The item moves into the menu here, so this pointer is what the caller keeps to reach the
  // button.
  auto* raw = menu->addItem(std::move(item));
  layer.addChild(std::move(menu), kNextZ);
  return raw;
}

}  // namespace search
