#pragma once

// What must hold for a search after any event; the monkeys of both scene families check it.

#include <string>
#include <string_view>
#include <utility>

#include "cases/object_search/search_scene.h"

namespace search_test {

// Empty when the search is consistent, else what is wrong: the right count equals the number of
// found marks and never passes ten, and a found object is gone or still in its find pop.
inline std::string searchInconsistency(const SearchScene& scene) {
  const search::ChainModel& chains = scene.chains();
  if (chains.rightCount() != chains.foundCount()) {
    return "right count " + std::to_string(chains.rightCount()) + " with " +
           std::to_string(chains.foundCount()) + " found marks";
  }
  if (chains.rightCount() > search::kTargets) return "right count above ten";
  for (int slot = 0; slot < search::kSlots; ++slot) {
    const search::ChainSlot& names = scene.chainTable()[static_cast<std::size_t>(slot)];
    for (auto [picture, hintIndex] :
         {std::pair{names.firstObject, search::ChainModel::firstTierIndex(slot)},
          std::pair{names.followObject, search::ChainModel::followUpIndex(slot)}}) {
      if (!chains.isFound(hintIndex)) continue;
      const engine::Sprite* object = scene.object(picture);
      if (object->scaleX() != 0 && object->numberOfRunningActions() == 0) {
        return std::string(picture) + " found but still in play";
      }
    }
  }
  return {};
}

// Follows the running scene's clock from one event to the next: it must stand still while the
// engine stays paused.
class PausedClockWatch {
 public:
  // False when the same scene's clock moved since the last call while the engine was paused at
  // both calls.
  bool stoodStill(const SearchScene* scene, bool paused) {
    const bool moved =
        scene && scene == last_ && wasPaused_ && paused && scene->clock.seconds() != lastElapsed_;
    last_ = scene;
    wasPaused_ = paused;
    lastElapsed_ = scene ? scene->clock.seconds() : 0;
    return !moved;
  }

 private:
  const SearchScene* last_ = nullptr;
  bool wasPaused_ = false;
  int lastElapsed_ = 0;
};

}  // namespace search_test
