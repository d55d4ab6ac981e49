#include "map/map_view.h"

std::unique_ptr<Map_View> Map_View::create() {
  auto layer = std::make_unique<Map_View>();
  if (!layer->init()) return nullptr;
  return layer;
}

std::unique_ptr<engine::Scene> Map_View::scene() {
  auto scene = engine::Scene::create("Map_View");
  if (auto layer = create()) scene->addChild(std::move(layer), 0);
  return scene;
}

bool Map_View::init() {
  return engine::Layer::init();
}
