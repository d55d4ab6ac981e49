#pragma once

// Shared helpers for the first-scene tests: start case N's first scene, tap an object where the
// player would (its table point, pulled into the play band when its centre lies outside), and walk
// the chains.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_state.h"
#include "cases/search/crime_scenes.h"
#include "tests/cases/search/table_test_support.h"
#include "tests/game_support/effect_counts.h"
#include "tests/game_support/scene_names.h"
#include "tests/harness/game_test.h"

namespace search_test {

using game_support::count;

using SceneMaker = std::unique_ptr<engine::Scene> (*)();

inline constexpr std::array<SceneMaker, 12> kFirstScenes = {
    &Crime_Scene_1::scene, &Crime_Scene_2::scene,  &Crime_Scene_3::scene,  &Crime_Scene_4::scene,
    &Crime_Scene_5::scene, &Crime_Scene_6::scene,  &Crime_Scene_7::scene,  &Crime_Scene_8::scene,
    &Crime_Scene_9::scene, &Crime_Scene_10::scene, &Crime_Scene_11::scene, &Crime_Scene_12::scene,
};

using game_support::firstSceneName;
using game_support::secondSceneName;

inline const search::Row* objectRow(const search::SearchTable& table, std::string_view picture) {
  return findRow(table.objects, picture);
}

// The design point a player taps to find an object: its table point, moved just inside the play
// band when the centre lies outside it (only the part inside the band can be found).
inline engine::Point tapPoint(const search::Row& row) {
  return {std::clamp(row.x, kit::kPlayBandLeft + 1, kit::kPlayBandRight - 1),
          std::clamp(row.y, kit::kPlayBandBottom + 1, kit::kPlayBandTop - 1)};
}

// Design points of the bottom bar's buttons, the pause popup's items and the wrong panel's button.
inline constexpr engine::Point kPauseButton{60, 63};
inline constexpr engine::Point kHintButton{961, 64};
inline constexpr engine::Point kResumeItem{512, 440};
inline constexpr engine::Point kRestartItem{512, 340};
inline constexpr engine::Point kHomeItem{512, 240};
inline constexpr engine::Point kWrongPanelButton{512, 300};
// Design points of the evidence popup's two items and of the investigation's Next button.
inline constexpr engine::Point kInertItem{374, 245};
inline constexpr engine::Point kActiveItem{664, 239};
inline constexpr engine::Point kNextButton{960, 64};

// Whether a design point lies more than one unit inside the play band.
inline bool wellInsidePlayBand(engine::Point design) {
  return design.x > kit::kPlayBandLeft + 1 && design.x < kit::kPlayBandRight - 1 &&
         design.y > kit::kPlayBandBottom + 1 && design.y < kit::kPlayBandTop - 1;
}

class SearchTest : public harness::GameTest {
 protected:
  SearchScene* startCase(int caseNumber) {
    ctx();  // the factory below already needs the engine
    runScene(kFirstScenes[static_cast<std::size_t>(caseNumber - 1)]());
    frame();
    return running<SearchScene>();
  }

  SearchScene* current() { return running<SearchScene>(); }

  // Taps the object at its tap point.
  void tapObject(std::string_view picture) {
    const search::Row* row = objectRow(current()->table(), picture);
    ASSERT_NE(row, nullptr) << picture;
    tap(tapPoint(*row));
  }

  // Finds all ten targets in chain order: first-tier then follow-up, slot by slot.
  void findAllTargets() {
    const search::ChainTable chains = current()->chainTable();
    for (const auto& slot : chains) {
      if (!current()->chains().isFound(indexOf(slot.firstObject))) tapObject(slot.firstObject);
      if (!current()->chains().isFound(indexOf(slot.followObject))) tapObject(slot.followObject);
    }
  }

  // Hint-order index of a chain object.
  int indexOf(std::string_view picture) {
    const auto& chains = current()->chainTable();
    for (int slot = 0; slot < search::kSlots; ++slot) {
      if (chains[static_cast<std::size_t>(slot)].firstObject == picture) {
        return search::ChainModel::firstTierIndex(slot);
      }
      if (chains[static_cast<std::size_t>(slot)].followObject == picture) {
        return search::ChainModel::followUpIndex(slot);
      }
    }
    ADD_FAILURE() << picture << " is in no chain";
    return 0;
  }

  // How many targets a tap at this design point would find now.
  int findableAt(engine::Point design) {
    SearchScene* scene = current();
    const engine::Point window = toWindow(design.x, design.y);
    int found = 0;
    const auto& chains = scene->chainTable();
    for (int slot = 0; slot < search::kSlots; ++slot) {
      const auto& names = chains[static_cast<std::size_t>(slot)];
      const engine::Sprite* first = scene->object(names.firstObject);
      if (first->boundingBox().contains(window) && first->numberOfRunningActions() == 0) ++found;
      const engine::Sprite* follow = scene->object(names.followObject);
      if (scene->chains().isUnlocked(slot) && follow->boundingBox().contains(window) &&
          follow->numberOfRunningActions() == 0) {
        ++found;
      }
    }
    return found;
  }

  // A design point inside `box` (window coordinates) and the play band where no target is findable
  // now; none when the whole box is covered.
  std::optional<engine::Point> emptySpotIn(const engine::Rect& box) {
    const float sx = toWindow(1, 1).x, sy = toWindow(1, 1).y;
    for (int iy = 0; iy <= 8; ++iy) {
      for (int ix = 0; ix <= 8; ++ix) {
        const engine::Point design{
            (box.minX() + box.size.width * static_cast<float>(ix) / 8) / sx,
            (box.minY() + box.size.height * static_cast<float>(iy) / 8) / sy};
        if (!wellInsidePlayBand(design)) continue;
        if (findableAt(design) == 0) return design;
      }
    }
    return std::nullopt;
  }

  // A spot in the play band that finds nothing now.
  engine::Point missSpot() {
    auto spot = emptySpotIn(
        {{toWindow(20, 100).x, toWindow(20, 100).y}, {toWindow(984, 480).x, toWindow(984, 480).y}});
    EXPECT_TRUE(spot.has_value());
    return spot.value_or(engine::Point{512, 300});
  }

  // Looped effects of this file that are playing now.
  int playingLoops(std::string_view file) {
    return game_support::playingEffects(ctx().audio(), file);
  }

  bool isPlaying(unsigned effectId) { return ctx().audio().activeEffects().contains(effectId); }
};

// For suites that run over all twelve cases.
class EveryCase : public SearchTest, public ::testing::WithParamInterface<int> {};

}  // namespace search_test
