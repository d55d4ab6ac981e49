#pragma once

#include <optional>
#include <string>

namespace engine {

// How both hosts write a scene change, so the desktop's stderr and the headless trace read alike:
// "scene -> B" (the first scene), "scene A -> B", "scene A -> B fade=1.0" (seconds, one decimal).
std::string formatSceneChange(const std::string& from, const std::string& to,
                              std::optional<float> fade);

}  // namespace engine
