// The assembly puzzle of cases 3 and 7, through the real third scenes: the centre object and the
// pieces as built, arming on the first touch, selection (highest index wins, case 3 raises), drags
// that leave pieces where they fall, the two solve rules, the first Next 0.5 s after the solve, the
// solve running again before the line-up but never in it, and what the line-up leaves of the
// puzzle.

#include <optional>
#include <string>
#include <vector>

#include "cases/verdict/minigames/mini_game_tables.h"
#include "tests/cases/verdict/free_point.h"
#include "tests/cases/verdict/minigames/mini_game_test_support.h"

namespace minigame_test {
namespace {

using verdict::PieceRole;

class AssemblyPuzzleTest : public MiniGameTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_NE(startCase(GetParam()), nullptr);
    puzzle = game<verdict::AssemblyPuzzle>();
    ASSERT_NE(puzzle, nullptr);
    table = verdict::assemblyTable(GetParam());
    ASSERT_NE(table, nullptr);
  }

  int count() const { return static_cast<int>(table->pieces.size()); }
  const verdict::AssemblyPiece& row(int index) const {
    return table->pieces[static_cast<std::size_t>(index - 1)];
  }
  bool selectable(int index) const { return row(index).role == PieceRole::Selectable; }
  bool inScene(int index) const { return row(index).role != PieceRole::NeverAdded; }

  // A design point inside piece `index`'s box and, when `alone`, inside no other selectable piece.
  std::optional<engine::Point> pointOn(int index, bool alone = true) {
    return verdict_test::freeDesignPointIn(
        *current(), puzzle->piece(index)->boundingBox(), 0.1f, [&](engine::Point window) {
          for (int other = 1; alone && other <= count(); ++other) {
            if (other != index && selectable(other) &&
                puzzle->piece(other)->boundingBox().contains(window)) {
              return false;
            }
          }
          return true;
        });
  }
  // A design point on the centre object and on no piece.
  std::optional<engine::Point> bareCentrePoint() {
    return verdict_test::freeDesignPointIn(
        *current(), puzzle->centre()->boundingBox(), 0.05f, [&](engine::Point window) {
          for (int i = 1; i <= count(); ++i) {
            if (inScene(i) && puzzle->piece(i)->boundingBox().contains(window)) return false;
          }
          return true;
        });
  }

  bool solved() const { return puzzle->centre()->scaleX() == verdict::kSolvedCentreScale; }

  void expectSolvedWithNextAfterHalfASecond() {
    EXPECT_TRUE(solved());
    EXPECT_EQ(puzzle->centre()->scaleY(), verdict::kSolvedCentreScale);
    for (int i = 1; i <= count(); ++i) {
      if (!inScene(i)) continue;
      EXPECT_FALSE(puzzle->piece(i)->isVisible()) << "piece " << i;
    }
    advance(0.45);
    EXPECT_TRUE(firstNextWaiting()) << "Next too early";
    advance(0.1);
    EXPECT_TRUE(firstNextPlaced());
  }

  verdict::AssemblyPuzzle* puzzle = nullptr;
  const verdict::AssemblyTable* table = nullptr;
};

TEST_P(AssemblyPuzzleTest, CreationLaysOutTheCentreObjectAndThePieces) {
  const engine::Node& layer = *current();
  EXPECT_EQ(puzzle->centre()->pictureName(), current()->table().miniGame.centrePicture);
  EXPECT_TRUE(near(designOf(puzzle->centre()), verdict::kCentrePoint));
  EXPECT_EQ(puzzle->centre()->zOrder(), 0);
  EXPECT_EQ(count(), current()->table().miniGame.pieceCount);
  for (int i = 1; i <= count(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    const engine::Sprite* piece = puzzle->piece(i);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->pictureName(), row(i).picture);
    if (!inScene(i)) {
      EXPECT_EQ(piece->parent(), nullptr);
      EXPECT_EQ(piece->scaleX(), 0);
      continue;
    }
    EXPECT_EQ(piece->parent(), current());
    EXPECT_TRUE(near(designOf(piece), row(i).point));
    EXPECT_EQ(piece->zOrder(), row(i).z);
    EXPECT_TRUE(piece->isVisible());
    EXPECT_GT(drawIndex(layer, piece), drawIndex(layer, puzzle->centre()));
    EXPECT_EQ(piece->tag(), GetParam() == 7 ? i : -1);
  }
  EXPECT_FALSE(puzzle->armed());
  EXPECT_EQ(puzzle->selectedPiece(), 0);
  EXPECT_TRUE(firstNextWaiting());
}

// Each load is logged with its index, in build order.
TEST_P(AssemblyPuzzleTest, EveryPieceLoadIsLoggedInBuildOrder) {
  std::vector<std::string> expected;
  for (int index : table->addOrder) expected.push_back(std::to_string(index));
  const auto& lines = logLines();
  const auto first = std::find(lines.begin(), lines.end(), expected.front());
  ASSERT_NE(first, lines.end());
  ASSERT_GE(lines.end() - first, static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
}

TEST_P(AssemblyPuzzleTest, TheFirstTouchAnywhereArmsThePuzzle) {
  EXPECT_EQ(puzzle->objectRect(), (engine::Rect{{500, 300}, {100, 100}}));
  clearRecords();
  tap({900, 500});
  EXPECT_TRUE(puzzle->armed());
  EXPECT_TRUE(logged("intersect"));
  EXPECT_EQ(puzzle->selectedPiece(), 0);
  EXPECT_FALSE(solved());
}

TEST_P(AssemblyPuzzleTest, ADroppedPieceStaysWhereItFell) {
  // A piece that solves nothing when dropped off the centre: piece 2 in either case.
  const auto start = pointOn(2);
  ASSERT_TRUE(start);
  const engine::Point drop{900, 500};
  dragFromTo(*start, drop);
  frame();
  EXPECT_EQ(puzzle->selectedPiece(), 2);
  EXPECT_FALSE(solved());
  advance(1);
  EXPECT_TRUE(near(designOf(puzzle->piece(2)), drop));
  EXPECT_EQ(puzzle->piece(2)->numberOfRunningActions(), 0);
}

TEST_P(AssemblyPuzzleTest, ATouchBegunOffEveryPieceDragsTheLastSelectedOne) {
  const auto start = pointOn(2);
  ASSERT_TRUE(start);
  dragFromTo(*start, {900, 500});
  frame();
  touchDown(150, 650);  // off every piece and off the centre object
  frame();
  touchMove(200, 600);
  EXPECT_TRUE(near(designOf(puzzle->piece(2)), {200, 600}));
  touchUp(200, 600);
  EXPECT_FALSE(solved());
}

INSTANTIATE_TEST_SUITE_P(Puzzles, AssemblyPuzzleTest, ::testing::ValuesIn(kAssemblyCases),
                         caseName);

// Case 7 ------------------------------------------------------------------------------------------

class WreckingToolPuzzleTest : public AssemblyPuzzleTest {};

TEST_P(WreckingToolPuzzleTest, TouchingPieceOneAndLiftingWithoutMovingSolves) {
  const auto onOne = pointOn(1);
  ASSERT_TRUE(onOne);
  clearRecords();
  tap(*onOne);
  EXPECT_EQ(puzzle->selectedPiece(), 1);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(logged(std::to_string(i))) << "hidden piece " << i;
  expectSolvedWithNextAfterHalfASecond();
}

TEST_P(WreckingToolPuzzleTest, PieceThreeThenPieceOneSolvesOnTheSecondRelease) {
  const auto onThree = pointOn(3);
  const auto onOne = pointOn(1);
  ASSERT_TRUE(onThree && onOne);
  tap(*onThree);
  frame();
  EXPECT_EQ(puzzle->selectedPiece(), 3);
  EXPECT_FALSE(solved());
  tap(*onOne);
  expectSolvedWithNextAfterHalfASecond();
}

TEST_P(WreckingToolPuzzleTest, ATouchOnPiecesOneAndFourSelectsFourAndDoesNotSolve) {
  const auto onFour = pointOn(4);
  const auto onOne = pointOn(1);
  ASSERT_TRUE(onFour && onOne);
  dragFromTo(*onFour, *onOne);  // piece 4 now lies on piece 1
  frame();
  ASSERT_FALSE(solved());
  touchDown(onOne->x, onOne->y);
  ASSERT_TRUE(puzzle->piece(1)->boundingBox().contains(current()->touchPoint));
  ASSERT_TRUE(puzzle->piece(4)->boundingBox().contains(current()->touchPoint));
  EXPECT_EQ(puzzle->selectedPiece(), 4);
  frame();
  touchUp(onOne->x, onOne->y);
  EXPECT_FALSE(solved());
  advance(1);
  EXPECT_TRUE(firstNextWaiting());
}

// Piece 1 stays selected, so before the line-up every touch end solves again; once the line-up is
// open none does: no hidden piece is logged again and the first Next stays parked after the
// arrest, also when a solve from just before the first Next tap was still on its way. The tool
// goes with the background.
TEST_P(WreckingToolPuzzleTest, NoSolveRunsOnceTheLineUpIsOpen) {
  const auto onOne = pointOn(1);
  ASSERT_TRUE(onOne);
  tap(*onOne);
  advance(0.6);
  tap(*onOne);  // solves again: its Next is due 0.5 s later
  frame();
  tap(kNextDesignPoint);
  frame();
  EXPECT_EQ(puzzle->centre()->position(), verdict::kMiniGameParkPoint);
  for (engine::Point clue : verdict::kCluePoints) {
    tap(clue);
    frame();
  }
  clearRecords();
  tap(verdict::kLeftArrestPoint);  // case 7's culprit stands left
  frame();
  ASSERT_TRUE(current()->arrestMade());
  advance(0.6);
  EXPECT_FALSE(firstNextPlaced());
  EXPECT_FALSE(logged("1")) << "piece 1 hidden again";
}

INSTANTIATE_TEST_SUITE_P(Case7, WreckingToolPuzzleTest, ::testing::Values(7), caseName);

// Case 3 ------------------------------------------------------------------------------------------

class ReceiptPuzzleTest : public AssemblyPuzzleTest {};

TEST_P(ReceiptPuzzleTest, ASingleTapOnTheReceiptSolves) {
  const auto bare = bareCentrePoint();
  ASSERT_TRUE(bare);
  tap(*bare);
  EXPECT_EQ(puzzle->selectedPiece(), 0);
  expectSolvedWithNextAfterHalfASecond();
}

TEST_P(ReceiptPuzzleTest, DroppingAPieceWithTheFingerOverTheReceiptSolves) {
  const auto onTen = pointOn(10);  // piece 10 lies left of the receipt
  ASSERT_TRUE(onTen);
  ASSERT_FALSE(puzzle->centre()->boundingBox().contains(current()->at(*onTen)));
  dragFromTo(*onTen, {520, 300});
  EXPECT_EQ(puzzle->selectedPiece(), 10);
  expectSolvedWithNextAfterHalfASecond();
}

TEST_P(ReceiptPuzzleTest, ATouchEndingOffTheReceiptSolvesNothing) {
  const auto onTen = pointOn(10);
  ASSERT_TRUE(onTen);
  dragFromTo(*onTen, {150, 500});
  frame();
  EXPECT_FALSE(solved());
  advance(1);
  EXPECT_TRUE(firstNextWaiting());
}

TEST_P(ReceiptPuzzleTest, FixedPiecesAreNeverPickedUp) {
  for (int fixed = 12; fixed <= 15; ++fixed) {
    SCOPED_TRACE("piece " + std::to_string(fixed));
    const auto onFixed = pointOn(fixed);
    ASSERT_TRUE(onFixed);
    touchDown(onFixed->x, onFixed->y);
    frame();
    touchMove(900, 650);
    frame();
    touchUp(900, 650);
    EXPECT_TRUE(near(designOf(puzzle->piece(fixed)), row(fixed).point));
    EXPECT_EQ(puzzle->selectedPiece(), 0);
  }
}

// A picked piece goes to z 2, and the one picked later draws above one picked earlier.
TEST_P(ReceiptPuzzleTest, APickedPieceIsRaisedOverTheOthers) {
  const engine::Node& layer = *current();
  const auto onOne = pointOn(1);
  const auto onTwo = pointOn(2);
  ASSERT_TRUE(onOne && onTwo);
  tap(*onTwo);
  frame();
  tap(*onOne);
  frame();
  EXPECT_EQ(puzzle->piece(1)->zOrder(), 2);
  EXPECT_EQ(puzzle->piece(2)->zOrder(), 2);
  EXPECT_GT(drawIndex(layer, puzzle->piece(1)), drawIndex(layer, puzzle->piece(2)));
  EXPECT_GT(drawIndex(layer, puzzle->piece(2)), drawIndex(layer, puzzle->piece(15)));
}

TEST_P(ReceiptPuzzleTest, TheSolvedReceiptStaysOverTheLineUp) {
  const auto bare = bareCentrePoint();
  ASSERT_TRUE(bare);
  tap(*bare);
  advance(0.6);
  tap(kNextDesignPoint);
  frame();
  ASSERT_TRUE(current()->lineUp().background->isVisible());
  EXPECT_TRUE(near(designOf(puzzle->centre()), verdict::kCentrePoint));
  EXPECT_TRUE(puzzle->centre()->isVisible());
  EXPECT_TRUE(solved());
  EXPECT_GT(drawIndex(*current(), puzzle->centre()),
            drawIndex(*current(), current()->lineUp().background));
}

// The doubled receipt stays in the middle of the line-up, yet a touch ending on it there solves
// nothing: the first Next stays where the arrest parked it. Hidden pieces are still picked up where
// they lie.
TEST_P(ReceiptPuzzleTest, TheDoubledReceiptSolvesNothingInTheLineUp) {
  const auto bare = bareCentrePoint();
  const auto onOne = pointOn(1);
  ASSERT_TRUE(bare && onOne);
  tap(*bare);
  advance(0.6);
  tap(*onOne);
  EXPECT_EQ(puzzle->selectedPiece(), 1);
  EXPECT_FALSE(puzzle->piece(1)->isVisible());
  advance(0.6);
  tap(kNextDesignPoint);
  frame();
  for (engine::Point clue : verdict::kCluePoints) {
    tap(clue);
    frame();
  }
  const engine::Point arrest = verdict::kLeftArrestPoint;  // case 3's culprit stands left
  ASSERT_TRUE(puzzle->centre()->boundingBox().contains(current()->at(arrest)));
  tap(arrest);
  ASSERT_TRUE(current()->arrestMade());
  EXPECT_FALSE(firstNextPlaced()) << "the arrest parks it";
  advance(0.6);
  EXPECT_FALSE(firstNextPlaced());
}

INSTANTIATE_TEST_SUITE_P(Case3, ReceiptPuzzleTest, ::testing::Values(3), caseName);

// The object rectangle follows the design space, so the puzzle stays solvable on a window far from
// 1024 x 768.
class AssemblyPuzzleWideWindowTest : public MiniGameTest {};

TEST_F(AssemblyPuzzleWideWindowTest, TheReceiptStillSolvesOnALargeWindow) {
  useWindow(2048, 1536);
  ASSERT_NE(startCase(3), nullptr);
  auto* puzzle = game<verdict::AssemblyPuzzle>();
  ASSERT_NE(puzzle, nullptr);
  EXPECT_EQ(puzzle->objectRect(), (engine::Rect{{1000, 600}, {200, 200}}));
  tap({512, 250});  // on the receipt, below its pieces
  EXPECT_TRUE(puzzle->armed());
  EXPECT_EQ(puzzle->centre()->scaleX(), verdict::kSolvedCentreScale);
}

}  // namespace
}  // namespace minigame_test
