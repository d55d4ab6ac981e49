// The target jigsaw of cases 1, 5 and 9, played through the real third scenes: layout at creation,
// the drag-and-drop path to completion, the first Next button, and the quirks players run into
// (taps that place nothing, only a piece's own dot counts, placed pieces picked up again, drags
// that start outside the play band, a grab during the glide home, and no completion in the
// line-up).

#include "cases/verdict/minigames/mini_game_tables.h"
#include "tests/cases/verdict/minigames/mini_game_test_support.h"

namespace minigame_test {
namespace {

class TargetJigsawTest : public MiniGameTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_NE(startCase(GetParam()), nullptr);
    jigsaw = game<verdict::TargetJigsaw>();
    ASSERT_NE(jigsaw, nullptr);
    table = verdict::jigsawTable(GetParam());
    ASSERT_NE(table, nullptr);
  }

  const verdict::JigsawPiece& row(std::size_t i) const { return table->pieces[i]; }
  std::size_t count() const { return table->pieces.size(); }
  engine::Sprite* piece(std::size_t i) const { return jigsaw->pieces()[i]; }

  // Drags piece i from home onto its own target point and lets go there, then waits out the glide
  // home that every release starts for the unplaced pieces (a piece grabbed during it is held
  // home by it).
  void placePiece(std::size_t i) {
    dragFromTo(row(i).home, row(i).target);
    settle();
  }
  void placeAll() {
    for (std::size_t i = 0; i < count(); ++i) placePiece(i);
  }
  // Lets every glide home run out.
  void settle() { advance(0.6); }

  void openLineUp() {
    tap(kNextDesignPoint);
    frame();
  }

  void arrestCulprit() {
    for (engine::Point clue : verdict::kCluePoints) {
      tap(clue);
      frame();
    }
    tap(verdict_test::arrestPoint(current()->table().culprit));
    frame();
  }

  verdict::TargetJigsaw* jigsaw = nullptr;
  const verdict::JigsawTable* table = nullptr;
};

TEST_P(TargetJigsawTest, CreationLaysOutOutlinePiecesDotsAndHiddenCopies) {
  const engine::Node& layer = *current();
  EXPECT_EQ(jigsaw->pieces().size(),
            static_cast<std::size_t>(current()->table().miniGame.pieceCount));

  ASSERT_NE(jigsaw->outline(), nullptr);
  EXPECT_EQ(jigsaw->outline()->pictureName(), current()->table().miniGame.centrePicture);
  EXPECT_TRUE(near(designOf(jigsaw->outline()), verdict::kCentrePoint));
  EXPECT_TRUE(jigsaw->outline()->isVisible());
  EXPECT_EQ(jigsaw->outline()->zOrder(), 0);
  if (GetParam() == 5) {
    ASSERT_NE(jigsaw->assembled(), nullptr);
    EXPECT_EQ(jigsaw->assembled()->pictureName(), "phase_5_Belt.png");
    EXPECT_FALSE(jigsaw->assembled()->isVisible());
  } else {
    EXPECT_EQ(jigsaw->assembled(), nullptr);
  }

  const int pieceZ = GetParam() == 9 ? 2 : 0;
  for (std::size_t i = 0; i < count(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i + 1));
    const engine::Sprite* copy = jigsaw->placedCopies()[i];
    const engine::Sprite* dot = jigsaw->targetDots()[i];
    EXPECT_EQ(piece(i)->pictureName(), row(i).picture);
    EXPECT_TRUE(near(designOf(piece(i)), row(i).home));
    EXPECT_EQ(piece(i)->zOrder(), pieceZ);
    EXPECT_TRUE(piece(i)->isVisible());
    EXPECT_EQ(piece(i)->opacity(), 255);
    EXPECT_EQ(dot->pictureName(), "Hide_dot1.png");
    EXPECT_TRUE(near(designOf(dot), row(i).target));
    EXPECT_EQ(dot->zOrder(), -1);  // behind the stage background
    EXPECT_EQ(copy->pictureName(), row(i).picture);
    EXPECT_TRUE(near(designOf(copy), row(i).copy));
    EXPECT_EQ(copy->zOrder(), pieceZ);
    EXPECT_FALSE(copy->isVisible());
    // Over the outline; pieces first, then the copies, so a copy draws over a piece at equal z.
    EXPECT_LT(drawIndex(layer, jigsaw->outline()), drawIndex(layer, piece(i)));
    EXPECT_LT(drawIndex(layer, piece(i)), drawIndex(layer, copy));
  }
  EXPECT_EQ(jigsaw->selectedPiece(), 0);
  EXPECT_TRUE(firstNextWaiting());
}

// A dragged piece passes under the bottom bar in cases 1 and 5 and over it in case 9.
TEST_P(TargetJigsawTest, PiecesDrawUnderTheHudExceptInCase9) {
  const engine::Node& layer = *current();
  const auto bar = drawIndex(layer, current()->hud.bottomBar());
  ASSERT_GE(bar, 0);
  for (std::size_t i = 0; i < count(); ++i) {
    if (GetParam() == 9) {
      EXPECT_GT(drawIndex(layer, piece(i)), bar) << "piece " << i + 1;
    } else {
      EXPECT_LT(drawIndex(layer, piece(i)), bar) << "piece " << i + 1;
    }
  }
}

TEST_P(TargetJigsawTest, DroppingEveryPieceOnItsDotCompletesAndPlacesTheFirstNext) {
  for (std::size_t i = 0; i < count(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i + 1));
    placePiece(i);
    EXPECT_TRUE(jigsaw->isPlaced(i));
    EXPECT_EQ(jigsaw->selectedPiece(), static_cast<int>(i) + 1);
    if (GetParam() != 5 || i + 1 < count()) {
      EXPECT_TRUE(jigsaw->placedCopies()[i]->isVisible());
    }
    if (i + 1 < count()) {
      EXPECT_TRUE(firstNextWaiting()) << "Next before the last piece";
    }
  }
  EXPECT_TRUE(jigsaw->allPlaced());
  EXPECT_TRUE(firstNextPlaced());  // on the very touch end that placed the last piece
  EXPECT_TRUE(firstNext()->isVisible());

  if (GetParam() == 5) {
    EXPECT_FALSE(jigsaw->outline()->isVisible());
    EXPECT_TRUE(jigsaw->assembled()->isVisible());
    for (std::size_t i = 0; i < count(); ++i) {
      EXPECT_FALSE(piece(i)->isVisible());
      EXPECT_FALSE(jigsaw->placedCopies()[i]->isVisible());
    }
  } else {
    EXPECT_TRUE(jigsaw->outline()->isVisible());
    for (const engine::Sprite* copy : jigsaw->placedCopies()) EXPECT_TRUE(copy->isVisible());
  }
  // Nothing else happens at completion: no sound.
  for (const std::string& effect : effectsPlayed()) EXPECT_NE(effect, "other button.mp3");
}

TEST_P(TargetJigsawTest, TapOnAPieceSelectsItAndSendsEveryPieceHome) {
  tap(row(0).home);
  EXPECT_EQ(jigsaw->selectedPiece(), 1);
  for (std::size_t i = 0; i < count(); ++i) {
    EXPECT_FALSE(jigsaw->isPlaced(i));
    EXPECT_GT(piece(i)->numberOfRunningActions(), 0) << "piece " << i + 1 << " not sent home";
  }
  settle();
  for (std::size_t i = 0; i < count(); ++i) EXPECT_TRUE(near(designOf(piece(i)), row(i).home));
  EXPECT_TRUE(firstNextWaiting());
}

TEST_P(TargetJigsawTest, OnlyAPiecesOwnDotPlacesIt) {
  const engine::Point wrongDot = row(2).target;
  dragFromTo(row(1).home, wrongDot);
  ASSERT_FALSE(piece(1)->boundingBox().intersects(jigsaw->targetDots()[1]->boundingBox()))
      << "dot 2 lies under dot 3 with these pictures";
  EXPECT_FALSE(jigsaw->isPlaced(1));
  EXPECT_FALSE(jigsaw->placedCopies()[1]->isVisible());
  settle();
  EXPECT_TRUE(near(designOf(piece(1)), row(1).home));
}

TEST_P(TargetJigsawTest, APlacedPieceGrabbedAgainGlidesHomeUnseenAndStaysPlaced) {
  placePiece(0);
  ASSERT_TRUE(jigsaw->isPlaced(0));
  // Invisible, but its box still lies on the target: it is picked up and carried away.
  const engine::Point away{512, 150};
  dragFromTo(row(0).target, away);
  frame();
  EXPECT_EQ(jigsaw->selectedPiece(), 1);
  EXPECT_GT(piece(0)->numberOfRunningActions(), 0);
  settle();
  EXPECT_TRUE(near(designOf(piece(0)), row(0).home));
  EXPECT_EQ(piece(0)->opacity(), 0);
  EXPECT_TRUE(jigsaw->isPlaced(0));
  EXPECT_TRUE(jigsaw->placedCopies()[0]->isVisible());
}

TEST_P(TargetJigsawTest, WhereTwoPiecesOverlapTheHigherIndexIsSelected) {
  // Piece 2 let go over piece 1's home: for a frame both lie under that point.
  dragFromTo(row(1).home, row(0).home);
  touchDown(row(0).home.x, row(0).home.y);
  const engine::Point touch = current()->touchPoint;
  ASSERT_TRUE(piece(0)->boundingBox().contains(touch));
  ASSERT_TRUE(piece(1)->boundingBox().contains(touch));
  EXPECT_EQ(jigsaw->selectedPiece(), 2);
  frame();
  touchUp(row(0).home.x, row(0).home.y);
}

// Selection needs the play band; the drag does not, so a touch begun on the bottom bar carries the
// piece selected last.
TEST_P(TargetJigsawTest, ATouchBegunOutsideThePlayBandDragsTheLastSelectedPiece) {
  tap(row(0).home);
  settle();
  touchDown(512, 50);  // on the bottom bar
  EXPECT_EQ(jigsaw->selectedPiece(), 1);
  frame();
  touchMove(300, 300);
  EXPECT_TRUE(near(designOf(piece(0)), {300, 300}));
  touchUp(300, 300);
  EXPECT_GT(piece(0)->numberOfRunningActions(), 0);
  settle();
  EXPECT_TRUE(near(designOf(piece(0)), row(0).home));
}

// The pause button's touch opens the popup and switches new touches off, but the touch it began
// still moves the selected piece.
TEST_P(TargetJigsawTest, ATouchBegunOnThePauseButtonStillDragsTheLastSelectedPiece) {
  tap(row(1).home);
  settle();
  touchDown(kit::kPauseButtonPoint.x, kit::kPauseButtonPoint.y);
  ASSERT_TRUE(ctx().director().isPaused());
  touchMove(400, 250);
  EXPECT_TRUE(near(designOf(piece(1)), {400, 250}));
}

TEST_P(TargetJigsawTest, ATouchEndedAnywhereRunsTheDropTest) {
  tap(row(0).home);
  settle();
  touchDown(512, 40);  // below the play band: selects nothing new
  frame();
  touchMove(row(0).target.x, row(0).target.y);
  frame();
  touchUp(1000, 700);  // the release point does not matter, only where the piece lies
  EXPECT_TRUE(jigsaw->isPlaced(0));
  EXPECT_TRUE(jigsaw->placedCopies()[0]->isVisible());
}

TEST_P(TargetJigsawTest, AGrabDuringTheGlideHomeIsCarriedHomeByTheGlide) {
  const engine::Point dropped{512, 150};
  dragFromTo(row(0).home, dropped);
  frame();
  touchDown(designOf(piece(0)).x, designOf(piece(0)).y);
  ASSERT_EQ(jigsaw->selectedPiece(), 1);
  frame();
  touchMove(600, 200);
  advance(0.6);  // the finger rests; the glide runs out
  EXPECT_TRUE(near(designOf(piece(0)), row(0).home));
  touchUp(600, 200);
}

TEST_P(TargetJigsawTest, OpeningTheLineUpParksEveryJigsawNode) {
  placeAll();
  openLineUp();
  std::vector<const engine::Sprite*> nodes{jigsaw->outline()};
  if (jigsaw->assembled()) nodes.push_back(jigsaw->assembled());
  for (const auto* list : {&jigsaw->pieces(), &jigsaw->targetDots(), &jigsaw->placedCopies()}) {
    nodes.insert(nodes.end(), list->begin(), list->end());
  }
  for (const engine::Sprite* node : nodes) {
    EXPECT_EQ(node->position(), verdict::kMiniGameParkPoint) << node->pictureName();
  }
}

// Parked pieces lie on their parked dots, so every touch end in the line-up finds them all placed;
// that is no completion: the first Next stays where the arrest parked it, and case 5's belt keeps
// the look its own completion gave it.
TEST_P(TargetJigsawTest, InTheLineUpATouchEndCompletesNothing) {
  placeAll();
  settle();
  openLineUp();
  arrestCulprit();
  dragFromTo({512, 560}, {200, 400});
  settle();
  EXPECT_FALSE(firstNextPlaced());
  for (std::size_t i = 0; i < count(); ++i) EXPECT_TRUE(jigsaw->isPlaced(i));
  if (GetParam() == 5) {
    EXPECT_FALSE(jigsaw->outline()->isVisible());
    EXPECT_TRUE(jigsaw->assembled()->isVisible());
    EXPECT_EQ(jigsaw->assembled()->position(), verdict::kMiniGameParkPoint);
  }
}

INSTANTIATE_TEST_SUITE_P(Jigsaws, TargetJigsawTest, ::testing::ValuesIn(kJigsawCases), caseName);

// On a window whose scales differ, homes, drops and the Next point all follow the design space.
class TargetJigsawWideWindowTest : public MiniGameTest,
                                   public ::testing::WithParamInterface<int> {};

TEST_P(TargetJigsawWideWindowTest, PlaysToTheFirstNextOnAWideWindow) {
  useWindow(2048, 768);
  ASSERT_NE(startCase(GetParam()), nullptr);
  auto* jigsaw = game<verdict::TargetJigsaw>();
  ASSERT_NE(jigsaw, nullptr);
  const auto& rows = verdict::jigsawTable(GetParam())->pieces;

  dragFromTo(rows[0].home, {512, 150});
  advance(0.6);
  EXPECT_TRUE(near(designOf(jigsaw->pieces()[0]), rows[0].home)) << "glided somewhere else";

  for (std::size_t i = 0; i < rows.size(); ++i) {
    dragFromTo(rows[i].home, rows[i].target);
    advance(0.6);
    EXPECT_TRUE(jigsaw->isPlaced(i)) << "piece " << i + 1;
  }
  EXPECT_TRUE(firstNextPlaced());
}

INSTANTIATE_TEST_SUITE_P(Jigsaws, TargetJigsawWideWindowTest, ::testing::ValuesIn(kJigsawCases),
                         caseName);

}  // namespace
}  // namespace minigame_test
