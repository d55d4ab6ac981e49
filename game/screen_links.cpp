// The composition root: the only place that knows every screen class. Lower layers reach the title,
// the case map and the named screens through the plain functions of app/screen_links.h, so their
// includes never point back up.

#include "app/screen_links.h"

#include <array>
#include <string>

#include "cases/followup/second_scenes.h"
#include "cases/search/crime_scenes.h"
#include "cases/verdict/third_scenes.h"
#include "kit/case_number.h"
#include "kit/case_scene.h"
#include "map/map_view.h"
#include "platform/engine/context.h"
#include "platform/host/screen_registry.h"
#include "title/hello_world.h"

std::unique_ptr<engine::Scene> makeTitleScene() {
  return HelloWorld::scene();
}

std::unique_ptr<engine::Scene> makeCaseMapScene() {
  return Map_View::scene();
}

namespace {

// Stores the address of the static scene function, so no scene is built until a caller invokes the
// pointer.
template <class Screen>
constexpr FirstSceneEntry entry() {
  return {Screen::kSceneName, &Screen::scene};
}

// Position is the case number minus one, so the order matters. A thirteenth entry would not
// compile, but a dropped one would leave an empty last row.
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

// A row of screens: their factories by case, and their names for `--start NAME`.
template <class... Screens>
struct ScreenRow {
  // The pack expands in the order of the template arguments, so makers[0] belongs to the first
  // class listed, which is case 1 in the two rows below.
  static constexpr std::array<std::unique_ptr<engine::Scene> (*)(), sizeof...(Screens)> makers{
      &Screens::scene...};
  // The comma fold makes one add call per class, from left to right.
  static void addTo(engine::ScreenRegistry& registry) {
    (registry.add(std::string(Screens::kSceneName), &Screens::scene), ...);
  }
};

using SecondScenes =
    ScreenRow<Crime_Scene_1_2, Crime_Scene_2_2, Crime_Scene_3_2, Crime_Scene_4_2, Crime_Scene_5_2,
              Crime_Scene_6_2, Crime_Scene_7_2, Crime_Scene_8_2, Crime_Scene_9_2, Crime_Scene_10_2,
              Crime_Scene_11_2, Crime_Scene_12_2>;
using ThirdScenes =
    ScreenRow<Crime_Scene_1_3, Crime_Scene_2_3, Crime_Scene_3_3, Crime_Scene_4_3, Crime_Scene_5_3,
              Crime_Scene_6_3, Crime_Scene_7_3, Crime_Scene_8_3, Crime_Scene_9_3, Crime_Scene_10_3,
              Crime_Scene_11_3, Crime_Scene_12_3>;
// Catches a class left out of either row or added to it; it cannot notice two classes in swapped
// places.
static_assert(SecondScenes::makers.size() == kLastCase && ThirdScenes::makers.size() == kLastCase);

}  // namespace

// Null for a number outside 1..12. Otherwise the pointer leads into the constant table: it stays
// valid for the whole run and the caller must not delete it.
const FirstSceneEntry* firstScene(int caseNumber) {
  if (caseNumber < 1 || caseNumber > static_cast<int>(kFirstScenes.size())) return nullptr;
  return &kFirstScenes[static_cast<std::size_t>(caseNumber - 1)];
}

// An unknown case gives a null scene here, so callers must test the result.
std::unique_ptr<engine::Scene> makeFirstScene(int caseNumber) {
  const FirstSceneEntry* found = firstScene(caseNumber);
  return found ? found->make() : nullptr;
}

// The row indexes the array unchecked, so kit::caseRow has to return 0 to 11.
std::unique_ptr<engine::Scene> makeSecondScene(int caseNumber) {
  return SecondScenes::makers[kit::caseRow("makeSecondScene", caseNumber, 1)]();
}

std::unique_ptr<engine::Scene> makeThirdScene(int caseNumber) {
  return ThirdScenes::makers[kit::caseRow("makeThirdScene", caseNumber, 1)]();
}

// Looks only at direct children of the running scene, and the first Case_Scene found decides the
// answer. With no running scene, or on a screen without such a child, the result is false.
bool runningScreenHoldsPause() {
  const engine::Scene* running = engine::context().director().runningScene();
  if (!running) return false;
  for (const auto& child : running->children()) {
    if (const auto* caseScene = dynamic_cast<const Case_Scene*>(child.get())) {
      return caseScene->pausePopupUp();
    }
  }
  return false;
}

// The title and the map borrow ScreenRow just for addTo. First scenes are added from their own
// table, since firstScene hands out its entries with name and factory together.
void registerGameScreens(engine::ScreenRegistry& registry) {
  ScreenRow<HelloWorld, Map_View>::addTo(registry);
  for (const FirstSceneEntry& first : kFirstScenes)
    registry.add(std::string(first.name), first.make);
  SecondScenes::addTo(registry);
  ThirdScenes::addTo(registry);
}
