/*
 * Builds buttons from one or two sprites and finds the button under a point. An item owns its
 * pictures as child nodes and keeps plain pointers to them; each change of picture or pressed
 * state goes through showCurrentImage, which decides what is visible. The menu searches its direct
 * children for a hit, and activate runs the item's callback.
 */
#include "platform/engine/menu.h"

namespace engine {

// MenuItem ----------------------------------------------------

std::unique_ptr<MenuItem> MenuItem::create(const std::string& normalPicture,
                                           const std::string& selectedPicture,
                                           MenuCallback callback) {
  auto item = std::make_unique<MenuItem>();
  item->setNormalImage(Sprite::create(normalPicture));
  // An empty name means the item has no pressed picture.
  if (!selectedPicture.empty()) item->setSelectedImage(Sprite::create(selectedPicture));
  item->setCallback(std::move(callback));
  return item;
}

void MenuItem::setNormalImage(std::unique_ptr<Sprite> sprite) {
  replaceImage(normal_, std::move(sprite));
}

void MenuItem::setSelectedImage(std::unique_ptr<Sprite> sprite) {
  replaceImage(selected_, std::move(sprite));
}

void MenuItem::replaceImage(Sprite*& slot, std::unique_ptr<Sprite> sprite) {
  // The old sprite leaves the tree before the slot is overwritten, as the slot is the only handle
  // on it here. The children own the sprite, so the slot must not outlive it. Passing null just
  // clears the picture.
  if (slot) removeChild(slot);
  slot = sprite ? addChild(std::move(sprite)) : nullptr;
  showCurrentImage();
}

void MenuItem::setSelected(bool selected) {
  pressed_ = selected;
  showCurrentImage();
}

void MenuItem::activate() {
  if (callback_) {
    MenuCallback callback = callback_;  // the callback may replace itself
    callback(this);
  }
}

// Only the normal picture sets the size, so pressing an item does not change it.
Size MenuItem::contentSize() const {
  return normal_ ? normal_->contentSize() : Node::contentSize();
}

std::string MenuItem::describe() const {
  return normal_ ? normal_->pictureName() : std::string();
}

void MenuItem::showCurrentImage() {
  // Both pictures sit on the item's centre; only the current one is shown. Without a selected
  // picture the normal one stays up while pressed.
  const Size size = contentSize();
  // A normal picture of 80 by 40 puts both sprites at (40, 20).
  const Point centre{size.width / 2, size.height / 2};
  const bool showSelected = pressed_ && selected_;
  if (normal_) {
    normal_->setPosition(centre);
    normal_->setVisible(!showSelected);
  }
  if (selected_) {
    selected_->setPosition(centre);
    selected_->setVisible(showSelected);
  }
}

// Menu --------------------------------------------------------

std::unique_ptr<Menu> Menu::create() {
  return std::unique_ptr<Menu>(new Menu());
}

Menu::Menu() {
  setAnchorPoint({0, 0});
  setInputRole(InputRole::Menu);
}

MenuItem* Menu::itemAt(Point worldPoint) const {
  // A menu that is hidden, under a hidden ancestor or scaled to zero has no item to hit.
  if (!isVisibleInTree() || worldScaleX() == 0 || worldScaleY() == 0) return nullptr;
  const auto& items = children();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {  // topmost first
    // The role check is what makes the static_cast below valid, so other children of the menu are
    // passed over.
    if ((*it)->inputRole() != InputRole::MenuItem) continue;
    auto* item = static_cast<MenuItem*>(it->get());
    if (!item->isVisible() || item->scaleX() == 0 || item->scaleY() == 0) continue;
    if (item->worldBoundingBox().contains(worldPoint)) return item;
  }
  return nullptr;
}

}  // namespace engine
