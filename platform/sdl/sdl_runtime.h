#pragma once

#include <memory>
#include <string>

namespace engine::sdl {

// SDL's video, picture and font libraries for the life of one run. Sound is opened separately by
// the mixer device, so a machine without audio still gets a window.
class SdlRuntime {
 public:
  // None, with the reason in *error, when SDL cannot start.
  static std::unique_ptr<SdlRuntime> start(std::string* error);
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;

 private:
  SdlRuntime() = default;
};

}  // namespace engine::sdl
