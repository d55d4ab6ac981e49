#include "kit/case_scene.h"

#include "kit/touch_capture.h"
#include "platform/engine/context.h"

Case_Scene::Case_Scene() = default;

Case_Scene::Case_Scene(KitConfig config) : config_(config) {}

Case_Scene::~Case_Scene() = default;

void Case_Scene::touchesMoved(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
}

void Case_Scene::touchesEnded(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
  kit::logTouchEnded(touchPoint, kit::TouchEndLog::CaseScene);
}

void Case_Scene::readDesignSpace() {
  winSize = engine::context().director().winSize();
  engine::log("Width=%f", static_cast<double>(winSize.width));
  engine::log("Height=%f", static_cast<double>(winSize.height));
  const kit::DesignSpace space = kit::DesignSpace::forWindow(winSize);
  scaleX = space.scaleX;
  scaleY = space.scaleY;
}

kit::DesignSpace Case_Scene::designSpace() const {
  kit::DesignSpace space;
  space.scaleX = scaleX;
  space.scaleY = scaleY;
  space.window = winSize;
  return space;
}

bool Case_Scene::inPlayBand(engine::Point windowPoint) const {
  return designSpace().inPlayBand(windowPoint);
}

engine::Sprite* Case_Scene::addDesignSprite(const std::string& picture, engine::Point design,
                                            int z) {
  auto sprite = engine::Sprite::create(picture);
  sprite->setScaleX(scaleX);
  sprite->setScaleY(scaleY);
  sprite->setPosition(at(design));
  return addChild(std::move(sprite), z);
}

engine::Label* Case_Scene::addDesignLabel(const std::string& text, const std::string& font,
                                          float size, engine::Color3 colour, engine::Point design,
                                          int z) {
  auto label = engine::Label::create(text, font, size);
  label->setScaleX(scaleX);
  label->setScaleY(scaleY);
  label->setColor(colour);
  label->setPosition(at(design));
  return addChild(std::move(label), z);
}
