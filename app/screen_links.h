#pragma once

#include <memory>

#include "platform/engine/scene.h"

// The two frame screens that lower layers lead to. Kept behind plain functions so the scene kit can
// send the player home without including the title or map screens.
std::unique_ptr<engine::Scene> makeTitleScene();
std::unique_ptr<engine::Scene> makeCaseMapScene();
