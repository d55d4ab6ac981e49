#pragma once

#include <string>

namespace engine {

// What the host offers the game besides the engine. The engine's context serves it, so it lives
// here rather than with the host shell above the engine.
class HostServices {
 public:
  virtual ~HostServices() = default;
  // The ad hook and the "more" link. What the host does with the string is its own business.
  virtual void openURL(const std::string& url) = 0;
};

}  // namespace engine
