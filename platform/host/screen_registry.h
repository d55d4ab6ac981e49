#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Screens a host can start by name (for tests and QA: `--start Map_View`). The game fills it
// through Application::registerScreens; the host owns it, so nothing here is global.
class ScreenRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  // A later registration under the same name replaces the earlier one.
  void add(const std::string& name, Factory factory);
  bool contains(const std::string& name) const;
  // A fresh scene, or null for an unknown name.
  std::unique_ptr<Scene> make(const std::string& name) const;
  // Known names in alphabetical order.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace engine
