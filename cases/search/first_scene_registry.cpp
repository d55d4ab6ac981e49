/*
 * Registers the factories of the twelve first scenes with the host's screen registry, each under
 * its class's kSceneName.
 */
#include "cases/search/first_scene_registry.h"

#include <string>

#include "cases/search/crime_scenes.h"
#include "platform/host/screen_registry.h"

namespace {

template <class Screen>
void add(engine::ScreenRegistry& registry) {
  // Passes the factory's address, not a scene, so registering builds nothing.
  registry.add(std::string(Screen::kSceneName), &Screen::scene);
}

}  // namespace

// A new first scene needs its own line here to be startable by name.
void registerFirstScenes(engine::ScreenRegistry& registry) {
  add<Crime_Scene_1>(registry);
  add<Crime_Scene_2>(registry);
  add<Crime_Scene_3>(registry);
  add<Crime_Scene_4>(registry);
  add<Crime_Scene_5>(registry);
  add<Crime_Scene_6>(registry);
  add<Crime_Scene_7>(registry);
  add<Crime_Scene_8>(registry);
  add<Crime_Scene_9>(registry);
  add<Crime_Scene_10>(registry);
  add<Crime_Scene_11>(registry);
  add<Crime_Scene_12>(registry);
}
