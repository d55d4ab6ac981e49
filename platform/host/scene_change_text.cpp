/*
 * Builds the text of a scene change, adding the fade part whenever a fade is given, so a fade of 0
 * still prints as fade=0.0.
 */
#include "platform/host/scene_change_text.h"

#include <cstdio>

namespace engine {

std::string formatSceneChange(const std::string& from, const std::string& to,
                              std::optional<float> fade) {
  std::string text = from.empty() ? "scene -> " + to : "scene " + from + " -> " + to;
  if (fade) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, " fade=%.1f", static_cast<double>(*fade));
    text += seconds;
  }
  return text;
}

}  // namespace engine
