#pragma once

#include "app/game_state.h"
#include "harness/game_test.h"
#include "tests/kit/probe_scene.h"

namespace kit_test {

// Game tests on the probe scene: the harness gives each test the game state at load, this fixture
// the default probe options.
class ProbeTest : public harness::GameTest {
 protected:
  ProbeTest() { probeOptions() = ProbeOptions{}; }

  ProbeScene* runProbe() { return runScreen<ProbeScene>(); }

  engine::Point objectAt(const ProbeScene& probe, int index) {
    return designPosition(*probe.objects[static_cast<std::size_t>(index)]);
  }
  void tapObject(const ProbeScene& probe, int index) { tap(objectAt(probe, index)); }
  // A point in the play band that holds no object.
  void tapNothing() { tap(512, 560); }
  void tapPause() { tap(60, 63); }
  void tapHint() { tap(961, 64); }
  void tapItem(const engine::Node& item) { tap(designPosition(item)); }
};

}  // namespace kit_test
