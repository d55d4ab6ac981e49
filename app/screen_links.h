#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/scene.h"

namespace engine {
class ScreenRegistry;
}

// The screens that lower layers lead to, behind plain functions defined by the composition root
// (game/), so the scene kit can send the player home without including the title or map screens.
std::unique_ptr<engine::Scene> makeTitleScene();
std::unique_ptr<engine::Scene> makeCaseMapScene();

// The first scene of each case, as the case map launches it.
using SceneFactory = std::unique_ptr<engine::Scene> (*)();
struct FirstSceneEntry {
  std::string_view name;
  SceneFactory make;
};
// Case 1 to 12; none for any other number.
const FirstSceneEntry* firstScene(int caseNumber);
// A new scene of the case's first scene, or none when the number is not a case.
std::unique_ptr<engine::Scene> makeFirstScene(int caseNumber);

// A new scene of the case's second or third scene: where the scene before it leads, and where a
// third scene's retry goes back to, so no case family includes another family's screens. Any
// other number is reported on stderr and gets case 1's scene.
std::unique_ptr<engine::Scene> makeSecondScene(int caseNumber);
std::unique_ptr<engine::Scene> makeThirdScene(int caseNumber);

// Whether the running screen has paused the game itself (a case scene's pause popup is up).
bool runningScreenHoldsPause();

// Every screen by its class name, for a host's `--start NAME`.
void registerGameScreens(engine::ScreenRegistry& registry);
