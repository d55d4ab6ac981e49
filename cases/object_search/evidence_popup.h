#pragma once

// The evidence popup that ends a search: dimmed backdrop, panel, title, two evidence pictures and a
// menu with an inert and an active item. First and second scenes build the same layout with their
// own pictures; what happens around it (ad hook, click, clock, HUD) is the scene's.

#include <functional>
#include <string>

#include "kit/design_space.h"

namespace engine {
class Layer;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

namespace search {

struct EvidenceLayout {
  std::string pictureA;        // at (376, 381)
  std::string pictureB;        // at (648, 381)
  float pictureScale = 1.0f;   // factor on the design scale of both pictures
  float pictureBScale = 1.0f;  // further factor on picture B
  std::string inertItem;       // at (374, 245), does nothing
  std::string activeItem;      // at (664, 239), leads on
};

// The popup's nodes, kept by the scene until it goes.
struct EvidencePopup {
  engine::Sprite* backdrop = nullptr;
  engine::Sprite* panel = nullptr;
  engine::Sprite* title = nullptr;
  engine::Sprite* pictureA = nullptr;
  engine::Sprite* pictureB = nullptr;
  engine::Menu* menu = nullptr;
  engine::MenuItem* inertItem = nullptr;
  engine::MenuItem* activeItem = nullptr;

  bool isBuilt() const { return menu != nullptr; }
  // Takes the popup out of sight and out of play; its nodes stay in the layer.
  void shrinkAway() const;
};

// Adds the popup to `layer` (pictures at z 15 over a z-10 backdrop, menu at z 15).
EvidencePopup buildEvidencePopup(engine::Layer& layer, const EvidenceLayout& layout,
                                 const kit::DesignSpace& space, std::function<void()> onActive);

}  // namespace search
