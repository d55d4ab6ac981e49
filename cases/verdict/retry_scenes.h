#pragma once

#include <memory>

#include "platform/engine/scene.h"

namespace verdict {

// A fresh second scene of case 1..12, where a wrong arrest in some cases sends the player back.
std::unique_ptr<engine::Scene> makeSecondScene(int caseNumber);

}  // namespace verdict
