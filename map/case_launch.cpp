#include "map/case_launch.h"

#include <array>

namespace {

// Placeholder until the first scenes land: an empty scene under the case's name.
template <int N>
std::unique_ptr<engine::Scene> makePending() {
  return engine::Scene::create("Crime_Scene_" + std::to_string(N));
}

const std::array<FirstSceneEntry, 12> kFirstScenes{{
    {"Crime_Scene_1", makePending<1>},
    {"Crime_Scene_2", makePending<2>},
    {"Crime_Scene_3", makePending<3>},
    {"Crime_Scene_4", makePending<4>},
    {"Crime_Scene_5", makePending<5>},
    {"Crime_Scene_6", makePending<6>},
    {"Crime_Scene_7", makePending<7>},
    {"Crime_Scene_8", makePending<8>},
    {"Crime_Scene_9", makePending<9>},
    {"Crime_Scene_10", makePending<10>},
    {"Crime_Scene_11", makePending<11>},
    {"Crime_Scene_12", makePending<12>},
}};

}  // namespace

const FirstSceneEntry* firstScene(int caseNumber) {
  if (caseNumber < 1 || caseNumber > static_cast<int>(kFirstScenes.size())) return nullptr;
  return &kFirstScenes[static_cast<std::size_t>(caseNumber - 1)];
}

std::unique_ptr<engine::Scene> makeFirstScene(int caseNumber) {
  const FirstSceneEntry* entry = firstScene(caseNumber);
  return entry ? entry->make() : nullptr;
}
