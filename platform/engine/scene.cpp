/*
 * Makes named scenes on the heap; the constructor is protected, so create() calls new itself.
 */
#include "platform/engine/scene.h"

namespace engine {

std::unique_ptr<Scene> Scene::create(std::string name) {
  return std::unique_ptr<Scene>(new Scene(std::move(name)));
}

Scene::Scene(std::string name) : name_(std::move(name)) {
  setAnchorPoint({0, 0});
}

}  // namespace engine
