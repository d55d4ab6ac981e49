#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

// A button made of a normal and a selected picture. It shows the selected picture while pressed and
// fires its callback (if any) when the touch ends inside it. Anchored at its centre; its content
// size is the normal picture's.
class MenuItem : public Node {
 public:
  MenuItem() { setInputRole(InputRole::MenuItem); }
  static std::unique_ptr<MenuItem> create(const std::string& normalPicture,
                                          const std::string& selectedPicture,
                                          MenuCallback callback = {});

  // Replace a picture with a new sprite (the old one is released).
  void setNormalImage(std::unique_ptr<Sprite> sprite);
  void setSelectedImage(std::unique_ptr<Sprite> sprite);
  Sprite* normalImage() const { return normal_; }
  Sprite* selectedImage() const { return selected_; }
  void setCallback(MenuCallback callback) { callback_ = std::move(callback); }

  bool isSelected() const { return pressed_; }
  void setSelected(bool selected);
  void activate();  // fires the callback, as a completed press does

  Size contentSize() const override;
  std::string kind() const override { return "menu-item"; }
  std::string describe() const override;

 private:
  // Puts the sprite in the picture's slot in place of the one there before.
  void replaceImage(Sprite*& slot, std::unique_ptr<Sprite> sprite);
  void showCurrentImage();

  Sprite* normal_ = nullptr;
  Sprite* selected_ = nullptr;
  MenuCallback callback_;
  bool pressed_ = false;
};

// Holds menu items and claims touches that begin on one of them (see Director for the rules).
// Places its children from its own origin.
class Menu : public Node {
 public:
  static std::unique_ptr<Menu> create();
  MenuItem* addItem(std::unique_ptr<MenuItem> item, int z = 0) {
    return addChild(std::move(item), z);
  }

  // The item under a point in window coordinates, if the menu can take a touch there.
  MenuItem* itemAt(Point worldPoint) const;

  std::string kind() const override { return "menu"; }

 protected:
  Menu();
};

}  // namespace engine
