/*
 * Builds the second scene that a wrong arrest leads back to, picking one of twelve scene factories
 * by case number.
 */
#include "cases/verdict/retry_scenes.h"

#include <iterator>

#include "cases/followup/second_scenes.h"
#include "cases/search/case_number.h"

namespace verdict {

std::unique_ptr<engine::Scene> makeSecondScene(int caseNumber) {
  using Maker = std::unique_ptr<engine::Scene> (*)();
  // Entries stand in case order, case 3's factory at index 2, because the row from caseRow is used
  // as the index unchanged.
  static constexpr Maker kMakers[] = {
      &Crime_Scene_1_2::scene,  &Crime_Scene_2_2::scene,  &Crime_Scene_3_2::scene,
      &Crime_Scene_4_2::scene,  &Crime_Scene_5_2::scene,  &Crime_Scene_6_2::scene,
      &Crime_Scene_7_2::scene,  &Crime_Scene_8_2::scene,  &Crime_Scene_9_2::scene,
      &Crime_Scene_10_2::scene, &Crime_Scene_11_2::scene, &Crime_Scene_12_2::scene,
  };
  static_assert(std::size(kMakers) == kLastCase);
  return kMakers[search::caseRow("makeSecondScene", caseNumber, 1)]();
}

}  // namespace verdict
