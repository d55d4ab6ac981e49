#pragma once

// The names of a case's three scenes as the director reports them: "Crime_Scene_7",
// "Crime_Scene_7_2", "Crime_Scene_7_3".

#include <string>

namespace game_support {

inline std::string firstSceneName(int caseNumber) {
  return "Crime_Scene_" + std::to_string(caseNumber);
}
inline std::string secondSceneName(int caseNumber) {
  return firstSceneName(caseNumber) + "_2";
}
inline std::string thirdSceneName(int caseNumber) {
  return firstSceneName(caseNumber) + "_3";
}

}  // namespace game_support
