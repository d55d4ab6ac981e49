#include "kit/case_scene.h"

Case_Scene::Case_Scene(KitConfig config)
    : kit::ScreenLayer(kit::FrameLog::CaseScene), config_(config) {}

Case_Scene::~Case_Scene() = default;

bool Case_Scene::inPlayBand(engine::Point windowPoint) const {
  return designSpace().inPlayBand(windowPoint);
}

engine::Label* Case_Scene::addDesignLabel(const std::string& text, const std::string& font,
                                          float size, engine::Color3 colour, engine::Point design,
                                          int z) {
  return addScaledLabel(text, font, size, colour, at(design), z);
}

engine::Label* Case_Scene::addScaledLabel(const std::string& text, const std::string& font,
                                          float size, engine::Color3 colour,
                                          engine::Point windowPoint, int z) {
  auto label = engine::Label::create(text, font, size);
  label->setScaleX(scaleX);
  label->setScaleY(scaleY);
  label->setColor(colour);
  label->setPosition(windowPoint);
  return addChild(std::move(label), z);
}
