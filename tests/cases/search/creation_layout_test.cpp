// What a first scene looks like right after creation: every table row at its point, z and start
// state, the layering the cases call out, the shutter and banners, the HUD, the music and the sound
// toggle.

#include <algorithm>
#include <cmath>

#include "kit/shutter.h"
#include "platform/engine/context.h"
#include "tests/cases/search/search_test_support.h"
#include "tests/game_support/draw_order.h"

namespace search_test {
namespace {

using search::StartState;

using game_support::drawIndex;

// Checks a sprite against the start state its table row asks for. sx and sy are the window's scale
// per axis, and the caller passes 1 and 1 for a window of the design size. Each state checks just
// what it fixes: Hidden looks at visibility and the x scale, Transparent at opacity alone. The
// trace adds the picture's name to any failure, which the expectations here don't print
// themselves.
void expectStartState(const engine::Sprite& sprite, const search::Row& row, float sx, float sy) {
  SCOPED_TRACE(std::string(row.picture));
  switch (row.start) {
    case StartState::Shown:
      EXPECT_TRUE(sprite.isVisible());
      EXPECT_FLOAT_EQ(sprite.scaleX(), sx);
      EXPECT_FLOAT_EQ(sprite.scaleY(), sy);
      break;
    case StartState::ScaleZero:
      EXPECT_FLOAT_EQ(sprite.scaleX(), 0);
      EXPECT_FLOAT_EQ(sprite.scaleY(), 0);
      break;
    case StartState::Hidden:
      EXPECT_FALSE(sprite.isVisible());
      EXPECT_FLOAT_EQ(sprite.scaleX(), sx);
      break;
    case StartState::Transparent:
      EXPECT_EQ(sprite.opacity(), 0);
      break;
    // The row's own scale is final here, whatever the window size, so sx and sy play no part.
    case StartState::UniformScale:
      EXPECT_FLOAT_EQ(sprite.scaleX(), row.startScale);
      EXPECT_FLOAT_EQ(sprite.scaleY(), row.startScale);
      break;
    // Here the row's scale is multiplied by the window's on each axis. A row scale of 0.6 with sx
    // 1.25 and sy 0.9375 gives 0.75 by 0.5625. With sx and sy at 1 this case and UniformScale
    // expect the same numbers, so telling them apart takes a test in another window size.
    case StartState::DesignTimes:
      EXPECT_FLOAT_EQ(sprite.scaleX(), row.startScale * sx);
      EXPECT_FLOAT_EQ(sprite.scaleY(), row.startScale * sy);
      break;
  }
}

class CreationLayout : public EveryCase {};

TEST_P(CreationLayout, EveryRowAtItsPointZAndStartState) {
  SearchScene* scene = startCase(GetParam());
  ASSERT_NE(scene, nullptr);
  const search::SearchTable& table = scene->table();
  // Both counts must match before the loops start, since one index reads the sprite list and the
  // table side by side. The sprites must also keep the table's order, or the picture names differ.
  ASSERT_EQ(scene->objectSprites().size(), table.objects.size());
  ASSERT_EQ(scene->iconSprites().size(), table.icons.size());
  for (std::size_t i = 0; i < table.objects.size(); ++i) {
    const engine::Sprite& sprite = *scene->objectSprites()[i];
    const search::Row& row = table.objects[i];
    EXPECT_EQ(sprite.pictureName(), row.picture);
    EXPECT_EQ(sprite.zOrder(), table.objectZ) << row.picture;
    EXPECT_NEAR(designPosition(sprite).x, row.x, 0.01) << row.picture;
    EXPECT_NEAR(designPosition(sprite).y, row.y, 0.01) << row.picture;
    expectStartState(sprite, row, 1, 1);
  }
  for (std::size_t i = 0; i < table.icons.size(); ++i) {
    const engine::Sprite& sprite = *scene->iconSprites()[i];
    const search::Row& row = table.icons[i];
    EXPECT_EQ(sprite.pictureName(), row.picture);
    // Icons must hang directly on the scene. The object loop makes no such check, because objects
    // may sit in a child layer instead.
    EXPECT_EQ(sprite.parent(), scene);
    EXPECT_EQ(sprite.zOrder(), table.iconZ) << row.picture;
    EXPECT_NEAR(designPosition(sprite).x, row.x, 0.01) << row.picture;
    EXPECT_NEAR(designPosition(sprite).y, row.y, 0.01) << row.picture;
    expectStartState(sprite, row, 1, 1);
  }
  ASSERT_NE(scene->background(), nullptr);
  EXPECT_EQ(scene->background()->pictureName(), table.background);
  EXPECT_EQ(scene->background()->zOrder(), 0);
  EXPECT_EQ(designPosition(*scene->background()), (engine::Point{512, 384}));
  ASSERT_NE(scene->overlay(), nullptr);
  EXPECT_EQ(scene->overlay()->pictureName(), table.overlay);
  EXPECT_EQ(scene->overlay()->zOrder(), table.overlayZ);
}

// Layering the cases promise, written out case by case rather than derived from the table.
struct Layering {
  // One row per case. The first flag says whether the overlay is drawn after the last object, the
  // second whether the bottom bar is drawn before the first one.
  int caseNumber;
  bool overlayOverObjects;
  bool objectsOverBottomBar;
};

// Rows are looked up by position, so they must stay in case order without gaps. Case 10 is the one
// whose objects lie above the overlay; in cases 1, 2, 6 and 10 the objects lie above the bottom
// bar.
constexpr Layering kLayering[] = {
    {1, true, true},  {2, true, true},   {3, true, false},  {4, true, false},
    {5, true, false}, {6, true, true},   {7, true, false},  {8, true, false},
    {9, true, false}, {10, false, true}, {11, true, false}, {12, true, false},
};

TEST_P(CreationLayout, OverlayAndHudLayerAsTheCaseSays) {
  // Parameters start at 1 and the array at 0, so case 10 reads index 9.
  const Layering& expected = kLayering[GetParam() - 1];
  SearchScene* scene = startCase(GetParam());
  ASSERT_NE(scene, nullptr);
  // The objects' draw slot: their own, or their child layer's.
  const engine::Node* firstObject = scene->objectSprites().front();
  // A child layer holds one place among the scene's children, so when the objects live in one,
  // that layer stands for both the first and the last object in the comparisons below.
  const engine::Node* objectSlot =
      scene->objectParent() == scene ? firstObject : scene->objectParent();
  const engine::Node* lastObjectSlot =
      scene->objectParent() == scene ? scene->objectSprites().back() : scene->objectParent();
  const int firstObjectAt = drawIndex(*scene, objectSlot);
  const int lastObjectAt = drawIndex(*scene, lastObjectSlot);
  ASSERT_GE(firstObjectAt, 0);
  // Comparing the result with the flag tests both directions: a false flag fails if the overlay
  // does end up above the last object.
  EXPECT_EQ(drawIndex(*scene, scene->overlay()) > lastObjectAt, expected.overlayOverObjects);
  EXPECT_EQ(drawIndex(*scene, scene->hud.bottomBar()) < firstObjectAt,
            expected.objectsOverBottomBar);
  // Whatever the bars do, the pause button and the labels stay over the objects.
  EXPECT_GT(drawIndex(*scene, scene->hud.pauseButton()), drawIndex(*scene, scene->background()));
  // Case 6 draws its objects over the bottom bar and still keeps the pause button above them, so
  // it is checked as well. For cases 1, 2 and 10 the button is compared with the background alone.
  if (!expected.objectsOverBottomBar || GetParam() == 6) {
    EXPECT_GT(drawIndex(*scene, scene->hud.pauseButton()), lastObjectAt);
  }
  EXPECT_GT(firstObjectAt, drawIndex(*scene, scene->background()));
}

// Reads the HUD before any time is advanced by the test, then advances two seconds to see that the
// clock runs from creation without any input.
TEST_P(CreationLayout, StartsTheClockTheMusicAndTheBanners) {
  SearchScene* scene = startCase(GetParam());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->hud.timerLabel()->string(), "00:00");
  EXPECT_EQ(scene->hud.scoreLabel()->string(), "0");
  EXPECT_FALSE(scene->hud.zeroOverlay()->isVisible());
  EXPECT_EQ(scene->hud.timerLabel()->fontFamily(),
            GetParam() == 1 ? "SnowForSanta" : "AlphaMaleModern");
  EXPECT_TRUE(scene->isTouchEnabled());
  EXPECT_EQ(ctx().audio().effectFile(scene->sceneMusicId()), "Play area BG MUSIC.mp3");
  // A loop stays in the active set until it is stopped, so finding the id there shows that the
  // music is still running and not merely that it was once started.
  EXPECT_TRUE(ctx().audio().activeEffects().contains(scene->sceneMusicId()));
  EXPECT_NE(find("Label_1.png"), nullptr);
  EXPECT_NE(find("Label_2.png"), nullptr);
  // The wrong panel waits far outside the window.
  ASSERT_NE(scene->wrongPanel.panel(), nullptr);
  EXPECT_GT(designPosition(*scene->wrongPanel.panel()).x, 5000);
  advance(2.0);
  EXPECT_EQ(scene->hud.timerLabel()->string(), "00:02");
}

TEST_P(CreationLayout, CasesElevenAndTwelveLowerTheBottomBarAndRaiseTheBox) {
  SearchScene* scene = startCase(GetParam());
  const bool lowered = GetParam() == 11 || GetParam() == 12;
  // The bar's design height is 60 in cases 11 and 12 and 64 in the others, with x the same
  // everywhere. The object box goes from z 0 to 3 in the same two cases.
  EXPECT_NEAR(designPosition(*scene->hud.bottomBar()).y, lowered ? 60 : 64, 0.01);
  EXPECT_NEAR(designPosition(*scene->hud.bottomBar()).x, 510, 0.01);
  EXPECT_EQ(scene->hud.objectBox()->zOrder(), lowered ? 3 : 0);
}

TEST_P(CreationLayout, ShutterOpensExceptInCasesTwoAndThree) {
  const int caseNumber = GetParam();
  SearchScene* scene = startCase(caseNumber);
  ASSERT_NE(scene, nullptr);
  // Cases 2 and 3 build no shutter, so the test ends here, before the shutter's panels are
  // dereferenced.
  if (caseNumber == 2 || caseNumber == 3) {
    EXPECT_EQ(find("Down_Panal.png"), nullptr);
    EXPECT_EQ(find("Up_panal.png"), nullptr);
    return;
  }
  ASSERT_NE(scene->shutter().down, nullptr);
  // The opening takes 0.5 s in case 1 and 0.8 s elsewhere. The test looks 0.1 s before that and
  // 0.05 s after it: at 0.4 and 0.55 s in case 1, at 0.7 and 0.85 s in the others.
  const double fullyOpen = caseNumber == 1 ? 0.5 : 0.8;
  advance(fullyOpen - 0.1);
  // The panel named up opens downwards. Shortly before the end it is already below the window's
  // lower edge at y 0 but still above its resting place, which shows it moves there gradually and
  // does not jump.
  EXPECT_LT(designPosition(*scene->shutter().up).y, 0);
  EXPECT_GT(designPosition(*scene->shutter().up).y, kit::kShutterUpOpen.y);
  advance(0.15);
  EXPECT_NEAR(designPosition(*scene->shutter().down).y, kit::kShutterDownOpen.y, 0.01);
  EXPECT_NEAR(designPosition(*scene->shutter().up).y, kit::kShutterUpOpen.y, 0.01);
  EXPECT_NEAR(designPosition(*scene->shutter().wait).y, kit::kShutterWaitOpen.y, 0.01);
}

// Range leaves out its end value, so this runs cases 1 to 12, one for each row of kLayering.
INSTANTIATE_TEST_SUITE_P(AllCases, CreationLayout, ::testing::Range(1, 13), caseName);

class CreationDetails : public SearchTest {};

// The shutter's panels don't finish together in case 1: down rests after 0.2 s while up is still
// between its closed and open heights. The extra 0.02 s lets the last step of the move complete.
TEST_F(CreationDetails, CaseOneTopPanelIsOutAfterAFifthOfASecond) {
  SearchScene* scene = startCase(1);
  advance(0.22);
  EXPECT_NEAR(designPosition(*scene->shutter().down).y, kit::kShutterDownOpen.y, 0.01);
  // The lower panels are still on their way.
  EXPECT_LT(designPosition(*scene->shutter().up).y, kit::kShutterUpClosed.y);
  EXPECT_GT(designPosition(*scene->shutter().up).y, kit::kShutterUpOpen.y);
}

TEST_F(CreationDetails, OnALargerWindowPointsDoubleButTheReferenceIconKeepsPointEight) {
  // This window is twice the 1024 by 768 design on both axes, so the design point (565, 311.88)
  // lands at (1130, 623.76). The raw position is read here, since designPosition would divide the
  // window scale out again.
  useWindow(2048, 1536);
  SearchScene* scene = startCase(7);
  ASSERT_NE(scene, nullptr);
  const engine::Sprite* tilted = scene->object("Real_Obj_7_5.png");
  EXPECT_NEAR(tilted->position().x, 1130, 0.01);
  EXPECT_NEAR(tilted->position().y, 623.76, 0.01);
  EXPECT_FLOAT_EQ(scene->icon("Panel_Object_7_1.png")->scaleX(), 0.8f);
  EXPECT_FLOAT_EQ(scene->icon("Panel_Object_7_2.png")->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(scene->object("Real_Obj_7_2.png")->scaleY(), 2.0f);
}

TEST_F(CreationDetails, CaseNineFirstIconIsSixTenthsOfTheWindowScalePerAxis) {
  useWindow(1280, 720);
  SearchScene* scene = startCase(9);
  ASSERT_NE(scene, nullptr);
  const engine::Sprite* icon = scene->icon("Panel_Object_9_1.png");
  // 1280 / 1024 gives 1.25 and 720 / 768 gives 0.9375, so the icon ends at 0.75 by 0.5625. A
  // window with unequal axis scales is needed to catch a mix-up of x and y.
  EXPECT_FLOAT_EQ(icon->scaleX(), 0.6f * 1.25f);
  EXPECT_FLOAT_EQ(icon->scaleY(), 0.6f * 720.0f / 768.0f);
}

TEST_F(CreationDetails, CaseThreeObjectsLiveInAChildLayerAtTheOrigin) {
  SearchScene* scene = startCase(3);
  ASSERT_NE(scene->objectParent(), scene);
  EXPECT_EQ(scene->objectParent()->parent(), scene);
  // With the layer at the origin, an object's position in the layer is also its position in the
  // scene, so the table's points hold for both arrangements.
  EXPECT_EQ(scene->objectParent()->position(), (engine::Point{0, 0}));
  for (engine::Sprite* sprite : scene->objectSprites())
    EXPECT_EQ(sprite->parent(), scene->objectParent());
}

// The object loop logs 1 to 12 and the icon loop 1 to 11, so "12" appears once and "11" twice.
TEST_F(CreationDetails, LoopedCasesLogEachIndexButCaseThreeOnlyForItsIcons) {
  startCase(7);
  EXPECT_EQ(count(logLines(), "12"), 1);  // twelve objects, eleven icons
  EXPECT_EQ(count(logLines(), "11"), 2);
}

// Twelve icons log 1 to 12, and the objects add nothing, or "1" would appear twice. The count must
// compare whole lines, because 10, 11 and 12 also contain a 1.
TEST_F(CreationDetails, CaseThreeLogsIconIndicesOnly) {
  startCase(3);
  EXPECT_EQ(count(logLines(), "12"), 1);
  EXPECT_EQ(count(logLines(), "1"), 1);
}

TEST_F(CreationDetails, NamedCasesLogNoIndices) {
  startCase(2);
  EXPECT_EQ(count(logLines(), "1"), 0);
  EXPECT_EQ(count(logLines(), "10"), 0);
}

TEST_F(CreationDetails, WithSoundOffTheMusicStillLoopsAtVolumeZeroAndTheToggleShowsMute) {
  ctx();
  // Must be set before startCase, because the volume and the toggle's picture are expected to be
  // right from creation.
  state().sound = 0;
  SearchScene* scene = startCase(7);
  EXPECT_EQ(ctx().audio().effectsVolume(), 0);
  EXPECT_TRUE(ctx().audio().activeEffects().contains(scene->sceneMusicId()));
  EXPECT_EQ(scene->soundToggle.item()->normalImage()->pictureName(), "Level_Mute.png");
}

TEST_F(CreationDetails, HintLabelShowsTheStockAtCreationZeroIncluded) {
  ctx();
  state().HINTS = 0;
  SearchScene* scene = startCase(7);
  EXPECT_EQ(scene->hud.hintCountLabel()->string(), "0");
}

// The object jumps to the finger instead of moving by the finger's offset. It starts at x 614; a
// drag from 500 to 300 would leave it at 414 if offsets were added, but it ends at 300.
TEST_F(CreationDetails, CaseFiveDragMovesItsObjectEvenFromOutsideThePlayBand) {
  SearchScene* scene = startCase(5);
  drag(500, 650, 300, 200);
  EXPECT_NEAR(designPosition(*scene->object("Real_Obj_5_11.png")).x, 300, 0.01);
  EXPECT_NEAR(designPosition(*scene->object("Real_Obj_5_11.png")).y, 200, 0.01);
}

TEST_F(CreationDetails, CaseFiveDragStopsWhileThePausePopupIsUp) {
  SearchScene* scene = startCase(5);
  touchDown(500, 650);
  frame();
  touchMove(400, 400);
  frame();
  // Touch is switched off in the middle of the drag, so the first move counts and the second does
  // not: the object stays at 400 instead of following to 200.
  scene->setTouchEnabled(false);  // as the pause step does
  touchMove(200, 200);
  frame();
  touchUp(200, 200);
  EXPECT_NEAR(designPosition(*scene->object("Real_Obj_5_11.png")).x, 400, 0.01);
}

TEST_F(CreationDetails, ADragInOtherCasesMovesNoObject) {
  SearchScene* scene = startCase(7);
  const engine::Point before = scene->object("Real_Obj_7_11.png")->position();
  drag(66, 120, 400, 400);
  EXPECT_EQ(scene->object("Real_Obj_7_11.png")->position(), before);
}

TEST_F(CreationDetails, ReloadStartsOverAndLeavesOneMusicLoop) {
  SearchScene* scene = startCase(5);
  drag(500, 650, 200, 200);
  tapObject("Real_Obj_5_8.png");
  advance(3);
  // The drag came before the find, so a score of exactly 10 also shows that the drag cost nothing.
  ASSERT_EQ(state().score, 10);
  scene->restartgame(nullptr);
  advance(0.1);  // the new scene runs from the start of the fade
  // The restart replaces the scene, so the running one is fetched again. From here on the old
  // pointer is good for comparison only and must not be dereferenced.
  SearchScene* fresh = current();
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh, scene);
  EXPECT_EQ(state().score, 0);
  EXPECT_EQ(fresh->hud.timerLabel()->string(), "00:00");
  EXPECT_EQ(fresh->rightCount(), 0);
  EXPECT_NEAR(designPosition(*fresh->object("Real_Obj_5_11.png")).x, 614, 0.01);
  EXPECT_FLOAT_EQ(fresh->object("Real_Obj_5_8.png")->scaleX(), 1);
  // The new scene starts its own loop, so a count of one means the old scene's loop was stopped on
  // the way out.
  EXPECT_EQ(playingLoops("Play area BG MUSIC.mp3"), 1);
}

}  // namespace
}  // namespace search_test
