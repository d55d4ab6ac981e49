#include "title/hello_world.h"

std::unique_ptr<HelloWorld> HelloWorld::create() {
  auto layer = std::make_unique<HelloWorld>();
  if (!layer->init()) return nullptr;
  return layer;
}

std::unique_ptr<engine::Scene> HelloWorld::scene() {
  auto scene = engine::Scene::create("HelloWorld");
  if (auto layer = create()) scene->addChild(std::move(layer), 0);
  return scene;
}

bool HelloWorld::init() {
  return engine::Layer::init();
}
