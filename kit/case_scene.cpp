/*
 * Sets up the shared case scene with its own copy of the configuration, and answers band tests and
 * label requests by passing the scene's current design space to the kit.
 */
#include "kit/case_scene.h"

#include "kit/design_label.h"

Case_Scene::Case_Scene(KitConfig config)
    : kit::ScreenLayer(kit::FrameLog::CaseScene), config_(config) {}

Case_Scene::~Case_Scene() = default;

bool Case_Scene::inPlayBand(engine::Point windowPoint) const {
  return designSpace().inPlayBand(windowPoint);
}

engine::Label* Case_Scene::addDesignLabel(const std::string& text, const std::string& font,
                                          float size, engine::Color3 colour, engine::Point design,
                                          int z) {
  // The kit:: prefix matters: a bare name would find this member and hide the free function.
  return kit::addDesignLabel(*this, designSpace(), text, font, size, colour, design, z);
}
