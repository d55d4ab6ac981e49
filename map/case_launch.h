#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/scene.h"

// The first scene of each case, as the map starts it.
using SceneFactory = std::unique_ptr<engine::Scene> (*)();

struct FirstSceneEntry {
  std::string_view name;
  SceneFactory make;
};

// Case 1 to 12; none for any other number.
const FirstSceneEntry* firstScene(int caseNumber);
// A new scene of the case's first scene, or none when the number is not a case.
std::unique_ptr<engine::Scene> makeFirstScene(int caseNumber);
