// The per-case mini-game tables against the third scenes' own tables, and the factory that binds
// them: every case gets the design its frame names, with its real pictures, and a case whose frame
// names a design that has no table for it gets none and a message instead of a crash.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "cases/verdict/minigames/mini_game_tables.h"
#include "cases/verdict/verdict_table.h"
#include "tests/cases/verdict/minigames/mini_game_test_support.h"

namespace minigame_test {
namespace {

using verdict::MiniGameKind;

TEST(MiniGameTables, EveryCaseHasATableOfExactlyTheKindItsFrameNames) {
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE("case " + std::to_string(n));
    const verdict::MiniGameFrame& frame = verdict::verdictTable(n).miniGame;
    const auto* jigsaw = verdict::jigsawTable(n);
    const auto* scan = verdict::scanTable(n);
    const auto* assembly = verdict::assemblyTable(n);
    EXPECT_EQ(jigsaw != nullptr, frame.kind == MiniGameKind::TargetJigsaw);
    EXPECT_EQ(scan != nullptr, frame.kind == MiniGameKind::FingerprintScan);
    EXPECT_EQ(assembly != nullptr, frame.kind == MiniGameKind::AssemblyPuzzle);
    EXPECT_FALSE(frame.centrePicture.empty());
    EXPECT_EQ(!frame.assembledPicture.empty(), n == 5)
        << "only case 5 swaps in an assembled picture";
    if (jigsaw) {
      EXPECT_EQ(static_cast<int>(jigsaw->pieces.size()), frame.pieceCount);
    }
    if (assembly) {
      EXPECT_EQ(static_cast<int>(assembly->pieces.size()), frame.pieceCount);
    }
  }
  EXPECT_EQ(verdict::jigsawTable(0), nullptr);
  EXPECT_EQ(verdict::scanTable(13), nullptr);
}

// Every jigsaw lays its pieces out on the same home points, in order.
TEST(MiniGameTables, JigsawsShareTheirHomePointsInOrder) {
  const auto& longest = verdict::jigsawTable(9)->pieces;
  for (int n : kJigsawCases) {
    const auto& pieces = verdict::jigsawTable(n)->pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].home, longest[i].home) << "case " << n << " piece " << i + 1;
    }
  }
}

TEST(MiniGameTables, AssemblyBuildOrderNamesEveryPieceOnceAndTheSolvingPieceCanBePicked) {
  for (int n : kAssemblyCases) {
    SCOPED_TRACE("case " + std::to_string(n));
    const verdict::AssemblyTable& table = *verdict::assemblyTable(n);
    std::vector<int> order(table.addOrder.begin(), table.addOrder.end());
    std::sort(order.begin(), order.end());
    std::vector<int> all(table.pieces.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(order, all);
    if (table.solve == verdict::SolveRule::PieceSelected) {
      ASSERT_GE(table.solvingPiece, 1);
      ASSERT_LE(table.solvingPiece, static_cast<int>(table.pieces.size()));
      EXPECT_EQ(table.pieces[static_cast<std::size_t>(table.solvingPiece - 1)].role,
                verdict::PieceRole::Selectable);
    }
  }
}

// Every case's running scene holds the design its frame names, and none of its pictures is missing
// from the asset pack.
class EveryThirdScene : public MiniGameTest, public ::testing::WithParamInterface<int> {
 protected:
  std::vector<const engine::Sprite*> sprites() {
    std::vector<const engine::Sprite*> all;
    if (auto* jigsaw = game<verdict::TargetJigsaw>()) {
      all.push_back(jigsaw->outline());
      if (jigsaw->assembled()) all.push_back(jigsaw->assembled());
      for (const auto* list : {&jigsaw->pieces(), &jigsaw->targetDots(), &jigsaw->placedCopies()}) {
        all.insert(all.end(), list->begin(), list->end());
      }
    } else if (auto* scan = game<verdict::FingerprintScan>()) {
      for (std::size_t i = 0; i < verdict::FingerprintScan::PartCount; ++i) {
        all.push_back(scan->node(static_cast<verdict::FingerprintScan::Part>(i)));
      }
    } else if (auto* puzzle = game<verdict::AssemblyPuzzle>()) {
      all.push_back(puzzle->centre());
      const int pieces = current()->table().miniGame.pieceCount;
      for (int i = 1; i <= pieces; ++i) all.push_back(puzzle->piece(i));
    }
    return all;
  }
};

TEST_P(EveryThirdScene, BindsTheMiniGameOfItsKindWithRealPictures) {
  ASSERT_NE(startCase(GetParam()), nullptr);
  ASSERT_NE(current()->miniGame(), nullptr);
  switch (current()->table().miniGame.kind) {
    case MiniGameKind::TargetJigsaw:
      EXPECT_NE(game<verdict::TargetJigsaw>(), nullptr);
      break;
    case MiniGameKind::FingerprintScan:
      EXPECT_NE(game<verdict::FingerprintScan>(), nullptr);
      break;
    case MiniGameKind::AssemblyPuzzle:
      EXPECT_NE(game<verdict::AssemblyPuzzle>(), nullptr);
      break;
  }
  const auto all = sprites();
  EXPECT_FALSE(all.empty());
  for (const engine::Sprite* sprite : all) {
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr) << sprite->pictureName();
    EXPECT_FALSE(sprite->texture()->placeholder) << sprite->pictureName() << " is missing";
  }
}

// The drag mini-games judge their drops after the point was captured and logged like in every
// other case scene.
TEST_P(EveryThirdScene, TouchEndedLogsThePointBeforeTheMiniGameRuns) {
  ASSERT_NE(startCase(GetParam()), nullptr);
  clearRecords();
  tap(700, 500);
  EXPECT_TRUE(logged("x==>700.000000,y==>500.000000"));
}

INSTANTIATE_TEST_SUITE_P(AllCases, EveryThirdScene, ::testing::Range(1, 13), caseName);

// A host whose frame names a design the case has no table for.
class MismatchedHost : public verdict::MiniGameHost {
 public:
  explicit MismatchedHost(verdict::MiniGameFrame frame) : frame_(frame) {}
  // The factory only chooses; building is the family's later call.
  Case_Scene& layer() override { std::abort(); }
  const verdict::MiniGameFrame& frame() const override { return frame_; }
  void placeFirstNext() override {}
  bool lineUpOpened() const override { return false; }
  void scheduleNextScreen(float) override {}
  void playClick() override {}

 private:
  verdict::MiniGameFrame frame_;
};

TEST(MiniGameFactory, ACaseWithoutATableForItsKindGetsNoMiniGameAndAMessage) {
  for (const auto& [caseNumber, kind] :
       {std::pair{2, MiniGameKind::TargetJigsaw}, std::pair{1, MiniGameKind::AssemblyPuzzle},
        std::pair{7, MiniGameKind::FingerprintScan},
        std::pair{13, MiniGameKind::FingerprintScan}}) {
    MismatchedHost host({kind, 0, "Puzzle_Bg.png", "Receipt.png", ""});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(verdict::makeMiniGame(caseNumber, host), nullptr) << "case " << caseNumber;
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("case " + std::to_string(caseNumber)), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace minigame_test
