/*
 * Keeps scene factories in a map by name and runs one at each make, so registering a screen builds
 * no scene.
 */
#include "platform/host/screen_registry.h"

#include "platform/engine/scene.h"

namespace engine {

void ScreenRegistry::add(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool ScreenRegistry::contains(const std::string& name) const {
  return factories_.count(name) > 0;
}

std::unique_ptr<Scene> ScreenRegistry::make(const std::string& name) const {
  auto found = factories_.find(name);
  // A name held with an empty factory gives null too, because calling an empty std::function
  // throws.
  if (found == factories_.end() || !found->second) return nullptr;
  return found->second();
}

std::vector<std::string> ScreenRegistry::names() const {
  std::vector<std::string> names;
  for (const auto& entry : factories_) names.push_back(entry.first);
  return names;
}

}  // namespace engine
