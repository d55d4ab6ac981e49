/*
 * Puts up the investigation pictures and, in a separate call, the button that leads on. The split
 * lets the scene show the pictures first and add the button after a delay. The layer owns what is
 * added, and the callers get plain pointers.
 */
#include "cases/object_search/investigation_screen.h"

#include "kit/design_sprite.h"
#include "platform/engine/actions.h"
#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/sprite.h"

namespace search {

namespace {

constexpr int kScreenZ = 15;
constexpr int kNextZ = 50;
// One pulse lasts 1.05 + 1.1 = 2.15 seconds, between 1.2 times and 1 times the design scale.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseUpSeconds = 1.05f;
constexpr float kPulseDownSeconds = 1.1f;

constexpr engine::Point kOperationPoint{512, 450};
constexpr engine::Point kCasePicturePoint{515, 172};
constexpr engine::Point kNextButtonPoint{960, 64};

}  // namespace

InvestigationScreen buildInvestigationScreen(engine::Layer& layer,
                                             const InvestigationLayout& layout,
                                             const kit::DesignSpace& space) {
  auto add = [&](const std::string& picture, engine::Point design) {
    return kit::addDesignSprite(layer, space, picture, design, kScreenZ);
  };
  InvestigationScreen screen;
  screen.background = add("inv_bg.png", kit::kDesignCentre);
  screen.panel = add("Popup_panal.png", kOperationPoint);
  screen.operation = add("Operation_Image.png", kOperationPoint);
  screen.frame = add("Pana.png", kCasePicturePoint);
  // Shares point and z with the frame, so it must be added after it to be drawn on top.
  screen.casePicture = add(layout.casePicture, kCasePicturePoint);
  // This scale is only the starting point of the first pulse. With a factor of 0.8 and a scaleX of
  // 1.5 the width starts at 1.2, grows to 1.8 and from then on swings between 1.5 and 1.8.
  screen.casePicture->setScaleX(layout.casePictureScale * space.scaleX);
  screen.casePicture->setScaleY(layout.casePictureScale * space.scaleY);
  // Both axes follow the x scale, so on a window that is not 4:3 the picture changes shape.
  screen.casePicture->runAction(engine::RepeatForever::create(
      engine::Sequence::of(engine::ScaleTo::create(kPulseUpSeconds, kPulseScale * space.scaleX),
                           engine::ScaleTo::create(kPulseDownSeconds, space.scaleX))));
  return screen;
}

engine::MenuItem* addNextButton(engine::Layer& layer, const kit::DesignSpace& space,
                                std::function<void()> onNext) {
  auto item = kit::makeDesignItem(space, "Next_button.png", kNextButtonPoint,
                                  [onNext = std::move(onNext)](engine::MenuItem*) {
                                    if (onNext) onNext();
                                  });
  auto menu = engine::Menu::create();
  menu->setPosition(0, 0);
  // The item moves into the menu and the menu into the layer, so the pointer has to come from
  // addItem().
  auto* raw = menu->addItem(std::move(item));
  layer.addChild(std::move(menu), kNextZ);
  return raw;
}

}  // namespace search
