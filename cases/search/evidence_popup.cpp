/*
 * Builds the evidence popup on a layer: a backdrop, then the panel, title, two pictures and a
 * two-item menu on a higher z. The layer's tree holds the nodes, and the returned EvidencePopup
 * keeps raw pointers to them, through which shrinkAway can later hide the whole popup. Only the
 * right-hand item reacts, by calling the caller's onActive.
 */
#include "cases/search/evidence_popup.h"

#include "kit/design_space.h"
#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/sprite.h"

namespace search {

namespace {

constexpr int kBackdropZ = 10;
// Everything but the backdrop shares this z, so those nodes stack in the order they are added: the
// panel has to come first.
constexpr int kPopupZ = 15;

engine::Sprite* addPicture(engine::Layer& layer, const std::string& picture, float x, float y,
                           float scaleX, float scaleY, int z) {
  auto* sprite = layer.addChild(engine::Sprite::create(picture), z);
  sprite->setPosition(x, y);
  sprite->setScaleX(scaleX);
  sprite->setScaleY(scaleY);
  return sprite;
}

std::unique_ptr<engine::MenuItem> makeItem(const std::string& picture, float x, float y,
                                           float scaleX, float scaleY,
                                           engine::MenuCallback callback) {
  auto item = engine::MenuItem::create(picture, picture, std::move(callback));
  item->setPosition(x, y);
  item->setScaleX(scaleX);
  item->setScaleY(scaleY);
  return item;
}

}  // namespace

// Scale 0 hides the nodes without removing them, so the stored pointers stay usable. The two items
// need no entry because they shrink with the menu that holds them, and null pointers are skipped.
void EvidencePopup::shrinkAway() const {
  for (engine::Node* node :
       {static_cast<engine::Node*>(backdrop), static_cast<engine::Node*>(panel),
        static_cast<engine::Node*>(title), static_cast<engine::Node*>(pictureA),
        static_cast<engine::Node*>(pictureB), static_cast<engine::Node*>(menu)}) {
    if (node) node->setScale(0);
  }
}

EvidencePopup buildEvidencePopup(engine::Layer& layer, const EvidenceLayout& layout, float scaleX,
                                 float scaleY, std::function<void()> onActive) {
  EvidencePopup popup;
  popup.backdrop = addPicture(layer, "Tra_Bg.png", kit::kDesignCentre.x * scaleX,
                              kit::kDesignCentre.y * scaleY, scaleX, scaleY, kBackdropZ);
  popup.panel = addPicture(layer, "Pop-up_Panal.png", kit::kDesignCentre.x * scaleX,
                           kit::kDesignCentre.y * scaleY, scaleX, scaleY, kPopupZ);
  popup.title =
      addPicture(layer, "Evidence.png", 514 * scaleX, 528 * scaleY, scaleX, scaleY, kPopupZ);
  // Factor B builds on factor A: pictureScale 0.5 with pictureBScale 0.8 draws A at 0.5 and B at
  // 0.4 of the design scale.
  const float a = layout.pictureScale;
  const float b = layout.pictureScale * layout.pictureBScale;
  popup.pictureA = addPicture(layer, layout.pictureA, 376 * scaleX, 381 * scaleY, a * scaleX,
                              a * scaleY, kPopupZ);
  popup.pictureB = addPicture(layer, layout.pictureB, 648 * scaleX, 381 * scaleY, b * scaleX,
                              b * scaleY, kPopupZ);

  auto menu = engine::Menu::create();
  menu->setPosition(0, 0);
  popup.inertItem =
      menu->addItem(makeItem(layout.inertItem, 374 * scaleX, 245 * scaleY, scaleX, scaleY, {}));
  popup.activeItem =
      menu->addItem(makeItem(layout.activeItem, 664 * scaleX, 239 * scaleY, scaleX, scaleY,
                             [onActive = std::move(onActive)](engine::MenuItem*) {
                               if (onActive) onActive();
                             }));
  popup.menu = layer.addChild(std::move(menu), kPopupZ);
  return popup;
}

}  // namespace search
