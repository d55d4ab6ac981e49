#pragma once

#include <memory>

#include "platform/engine/scene.h"

namespace engine {
class ScreenRegistry;
}

// The screens that lower layers lead to, behind plain functions defined by the composition root
// (game/), so the scene kit can send the player home without including the title or map screens.
std::unique_ptr<engine::Scene> makeTitleScene();
std::unique_ptr<engine::Scene> makeCaseMapScene();

// Every screen by its class name, for a host's `--start NAME`.
void registerGameScreens(engine::ScreenRegistry& registry);
