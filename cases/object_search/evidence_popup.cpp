/*
 * Builds the evidence popup in one pass and later hides it by scale. The pictures go straight into
 * the layer, the two items into a menu of their own, and the layer owns them all; the returned
 * struct holds plain pointers. The caller learns of a tap on the active item through its callback.
 */
#include "cases/object_search/evidence_popup.h"

#include "kit/design_sprite.h"
#include "kit/node_list.h"
#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/sprite.h"

namespace search {

namespace {

constexpr int kBackdropZ = 10;
constexpr int kPopupZ = 15;

constexpr engine::Point kTitlePoint{514, 528};
constexpr engine::Point kPictureAPoint{376, 381};
constexpr engine::Point kPictureBPoint{648, 381};
constexpr engine::Point kInertItemPoint{374, 245};
constexpr engine::Point kActiveItemPoint{664, 239};

engine::Sprite* addScaledPicture(engine::Layer& layer, const kit::DesignSpace& space,
                                 const std::string& picture, engine::Point design, float factor) {
  auto* sprite = kit::addDesignSprite(layer, space, picture, design, kPopupZ);
  // Replaces the sprite's scale on each axis: with factor 0.5 and a design space of 2 by 1.5, the
  // picture ends at 1.0 by 0.75.
  sprite->setScaleX(factor * space.scaleX);
  sprite->setScaleY(factor * space.scaleY);
  return sprite;
}

}  // namespace

void EvidencePopup::shrinkAway() const {
  // The items need no entry of their own, as they shrink with their menu. Null entries are
  // skipped, so a popup that was not built is left alone.
  for (engine::Node* node : kit::nodeList(backdrop, panel, title, pictureA, pictureB, menu)) {
    if (node) node->setScale(0);
  }
}

EvidencePopup buildEvidencePopup(engine::Layer& layer, const EvidenceLayout& layout,
                                 const kit::DesignSpace& space, std::function<void()> onActive) {
  EvidencePopup popup;
  popup.backdrop = kit::addDesignSprite(layer, space, "Tra_Bg.png", kit::kDesignCentre, kBackdropZ);
  popup.panel = kit::addDesignSprite(layer, space, "Pop-up_Panal.png", kit::kDesignCentre, kPopupZ);
  popup.title = kit::addDesignSprite(layer, space, "Evidence.png", kTitlePoint, kPopupZ);
  popup.pictureA =
      addScaledPicture(layer, space, layout.pictureA, kPictureAPoint, layout.pictureScale);
  // Picture B multiplies both factors: 0.5 for the pair and 1.2 for B give 0.6.
  popup.pictureB = addScaledPicture(layer, space, layout.pictureB, kPictureBPoint,
                                    layout.pictureScale * layout.pictureBScale);

  auto menu = engine::Menu::create();
  // With the menu at the layer's origin, item points are layer points like those of the pictures.
  menu->setPosition(0, 0);
  popup.inertItem =
      menu->addItem(kit::makeDesignItem(space, layout.inertItem, kInertItemPoint, {}));
  popup.activeItem =
      menu->addItem(kit::makeDesignItem(space, layout.activeItem, kActiveItemPoint,
                                        [onActive = std::move(onActive)](engine::MenuItem*) {
                                          if (onActive) onActive();
                                        }));
  popup.menu = layer.addChild(std::move(menu), kPopupZ);
  return popup;
}

}  // namespace search
