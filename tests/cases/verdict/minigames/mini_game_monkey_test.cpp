// 2,000 seeded random events on every third scene, with the mini-game's invariants checked after
// each one for as long as the scene that started it runs: a placed jigsaw piece stays placed and a
// shown copy belongs to a placed piece; an armed puzzle stays armed, a solved one shows no piece
// and its selection is a piece that can be picked up; the scan's done mark, once shown, stays and
// the bar rests under it.

#include <string>

#include "tests/cases/verdict/minigames/mini_game_test_support.h"
#include "tests/harness/monkey.h"

namespace minigame_test {
namespace {

class MiniGameMonkey : public MiniGameTest, public ::testing::WithParamInterface<int> {
 protected:
  std::string jigsawProblem(const verdict::TargetJigsaw& jigsaw) {
    int placed = 0;
    for (std::size_t i = 0; i < jigsaw.pieces().size(); ++i) {
      if (jigsaw.isPlaced(i)) ++placed;
      if (jigsaw.placedCopies()[i]->isVisible() && !jigsaw.isPlaced(i)) {
        return "copy " + std::to_string(i + 1) + " shown for an unplaced piece";
      }
    }
    if (placed < placedBefore) return "a placed piece came loose";
    placedBefore = placed;
    const int selected = jigsaw.selectedPiece();
    if (selected < 0 || selected > static_cast<int>(jigsaw.pieces().size())) {
      return "selection " + std::to_string(selected) + " out of range";
    }
    return {};
  }

  std::string puzzleProblem(const verdict::AssemblyPuzzle& puzzle) {
    if (armedBefore && !puzzle.armed()) return "the puzzle was disarmed";
    armedBefore = puzzle.armed();
    const verdict::AssemblyTable& table = *verdict::assemblyTable(GetParam());
    const int selected = puzzle.selectedPiece();
    if (selected != 0 && table.pieces[static_cast<std::size_t>(selected - 1)].role !=
                             verdict::PieceRole::Selectable) {
      return "piece " + std::to_string(selected) + " was picked up";
    }
    if (puzzle.centre()->scaleX() != verdict::kSolvedCentreScale) return {};
    for (int i = 1; i <= static_cast<int>(table.pieces.size()); ++i) {
      const engine::Sprite* piece = puzzle.piece(i);
      if (piece->parent() && piece->isVisible())
        return "piece " + std::to_string(i) + " shown after the solve";
    }
    return {};
  }

  std::string scanProblem(const verdict::FingerprintScan& scan) {
    using Part = verdict::FingerprintScan::Part;
    const bool done = scan.node(Part::DoneMark)->isVisible();
    if (doneBefore && !done) return "the done mark went away";
    doneBefore = done;
    if (done && scan.node(Part::Bar)->numberOfRunningActions() != 0) return "the bar sweeps on";
    return {};
  }

  std::string problem() {
    if (auto* jigsaw = game<verdict::TargetJigsaw>()) return jigsawProblem(*jigsaw);
    if (auto* puzzle = game<verdict::AssemblyPuzzle>()) return puzzleProblem(*puzzle);
    if (auto* scan = game<verdict::FingerprintScan>()) return scanProblem(*scan);
    return "the third scene has no mini-game";
  }

  void forgetScene() {
    placedBefore = 0;
    armedBefore = false;
    doneBefore = false;
  }

  int placedBefore = 0;
  bool armedBefore = false;
  bool doneBefore = false;
};

// Whenever the run leaves the case's third scene (retry to the second scene, Home, the way back to
// the map) a fresh third scene is put back, so the 2,000 events play on it.
TEST_P(MiniGameMonkey, RandomPlayKeepsTheMiniGameConsistent) {
  ASSERT_NE(startCase(GetParam()), nullptr);
  harness::MonkeyOptions options;
  options.seed = 0x3141'0000ull + static_cast<std::uint64_t>(GetParam());
  options.weights.back = 0;  // case scenes ignore it
  harness::Monkey monkey(*this, options);

  // A new scene is always built while the old one still runs, so a changed pointer is a new
  // scene; after a stretch without a third scene the next one is new whatever its address.
  const VerdictScene* last = nullptr;
  int checked = 0;
  const int played = monkey.run(2000, [&](const harness::MonkeyEvent&, int index) {
    engine::Director& director = ctx().director();
    VerdictScene* scene = current();
    if (scene != last) forgetScene();
    last = scene;
    if (!scene) {
      if (!director.isInTransition()) {
        director.resume();
        director.replaceScene(kThirdScenes[static_cast<std::size_t>(GetParam() - 1)]());
      }
      return;
    }
    ++checked;
    const std::string wrong = problem();
    ASSERT_TRUE(wrong.empty()) << wrong << ", event " << index << "\n" << monkey.recentEvents();
  });
  EXPECT_EQ(played, 2000);
  EXPECT_GT(checked, 1000);
}

INSTANTIATE_TEST_SUITE_P(AllCases, MiniGameMonkey, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace minigame_test
