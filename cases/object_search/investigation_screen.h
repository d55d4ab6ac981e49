#pragma once

// The body investigation that follows a first scene's evidence popup: operation picture with the
// case's pulsing picture, and later a Next button. Built from parts so case 9's second scene can
// use it too.

#include <functional>
#include <string>

#include "kit/design_space.h"

namespace engine {
class Layer;
class MenuItem;
class Sprite;
}  // namespace engine

namespace search {

struct InvestigationLayout {
  std::string casePicture;        // pulses at (515, 172)
  float casePictureScale = 1.0f;  // factor on the design scale until the pulse takes over
};

struct InvestigationScreen {
  engine::Sprite* background = nullptr;
  engine::Sprite* panel = nullptr;
  engine::Sprite* operation = nullptr;
  engine::Sprite* frame = nullptr;
  engine::Sprite* casePicture = nullptr;
};

// Adds the five pictures at z 15 and starts the pulse of the case picture.
InvestigationScreen buildInvestigationScreen(engine::Layer& layer,
                                             const InvestigationLayout& layout,
                                             const kit::DesignSpace& space);

// Adds the Next button at (960, 64) in its own menu at z 50.
engine::MenuItem* addNextButton(engine::Layer& layer, const kit::DesignSpace& space,
                                std::function<void()> onNext);

}  // namespace search
