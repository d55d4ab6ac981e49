#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"

namespace engine {

// Root of a screen's tree. Its name (the screen class) appears in traces: "scene A -> B".
class Scene : public Node {
 public:
  static std::unique_ptr<Scene> create(std::string name);
  const std::string& name() const { return name_; }
  std::string kind() const override { return "scene"; }
  std::string describe() const override { return name_; }

 protected:
  explicit Scene(std::string name);

 private:
  std::string name_;
};

}  // namespace engine
