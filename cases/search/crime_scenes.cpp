/*
 * Turns a case number into a newly made first scene through a table of factory addresses, so only
 * the requested scene gets built.
 */
#include "cases/search/crime_scenes.h"

#include <array>

#include "platform/log/log.h"

std::unique_ptr<engine::Scene> makeFirstScene(int caseNumber) {
  using Maker = std::unique_ptr<engine::Scene> (*)();
  static constexpr std::array<Maker, 12> kMakers = {
      &Crime_Scene_1::scene, &Crime_Scene_2::scene,  &Crime_Scene_3::scene,  &Crime_Scene_4::scene,
      &Crime_Scene_5::scene, &Crime_Scene_6::scene,  &Crime_Scene_7::scene,  &Crime_Scene_8::scene,
      &Crime_Scene_9::scene, &Crime_Scene_10::scene, &Crime_Scene_11::scene, &Crime_Scene_12::scene,
  };
  // Must come before the lookup: case 0 would otherwise index with -1 turned into a huge
  // std::size_t.
  if (caseNumber < 1 || caseNumber > 12) {
    engine::log("no first scene for case %d", caseNumber);
    return nullptr;
  }
  return kMakers[static_cast<std::size_t>(caseNumber - 1)]();
}
