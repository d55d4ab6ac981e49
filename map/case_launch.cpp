/*
 * Turns a case number into its first scene through a fixed table, with the range check kept in the
 * lookup that creation also uses.
 */
#include "map/case_launch.h"

#include <array>

#include "cases/search/crime_scenes.h"

namespace {

// Taking name and factory from the same class keeps the two from being mismatched in the table.
template <class Screen>
constexpr FirstSceneEntry entry() {
  return {Screen::kSceneName, &Screen::scene};
}

// The order is the mapping: index 0 is case 1.
constexpr std::array<FirstSceneEntry, 12> kFirstScenes{{
    entry<Crime_Scene_1>(),
    entry<Crime_Scene_2>(),
    entry<Crime_Scene_3>(),
    entry<Crime_Scene_4>(),
    entry<Crime_Scene_5>(),
    entry<Crime_Scene_6>(),
    entry<Crime_Scene_7>(),
    entry<Crime_Scene_8>(),
    entry<Crime_Scene_9>(),
    entry<Crime_Scene_10>(),
    entry<Crime_Scene_11>(),
    entry<Crime_Scene_12>(),
}};

}  // namespace

const FirstSceneEntry* firstScene(int caseNumber) {
  // Checked before the subtraction, as case 0 would otherwise wrap to a huge index.
  if (caseNumber < 1 || caseNumber > static_cast<int>(kFirstScenes.size())) return nullptr;
  return &kFirstScenes[static_cast<std::size_t>(caseNumber - 1)];
}

std::unique_ptr<engine::Scene> makeFirstScene(int caseNumber) {
  const FirstSceneEntry* found = firstScene(caseNumber);
  return found ? found->make() : nullptr;
}
