#include "app/game_application.h"

#include "platform/engine/context.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

namespace {

// Placeholder until the real start-up lands: shows one empty screen.
class PlaceholderApplication : public engine::Application {
 public:
  bool start() override {
    auto scene = engine::Scene::create("HelloWorld");
    auto layer = std::make_unique<engine::Layer>();
    layer->init();
    scene->addChild(std::move(layer));
    engine::context().director().runWithScene(std::move(scene));
    return true;
  }
  void enterBackground() override { engine::context().director().pause(); }
  void enterForeground() override { engine::context().director().resume(); }
};

}  // namespace

std::unique_ptr<engine::Application> makeGameApplication() {
  return std::make_unique<PlaceholderApplication>();
}
