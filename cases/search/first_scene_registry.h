#pragma once

// Lets a host start any first scene by its class name ("Crime_Scene_7"), for QA scripts and tests.

namespace engine {
class ScreenRegistry;
}

void registerFirstScenes(engine::ScreenRegistry& registry);
