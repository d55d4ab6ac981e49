// The touch judge: finds along the chains with the icon shrink and grow, double finds, decoys and
// spares, misses, the zero overlay, the -10 wrong panel and the time limit.

#include "app/ad_hook.h"
#include "platform/engine/context.h"
#include "tests/cases/search/search_test_support.h"

namespace search_test {
namespace {

// Case 1 logs the number straight after an equals sign, the others after a space: "right count
// is=3" against "right count is 3".
std::string rightCountLine(int caseNumber, int count) {
  return (caseNumber == 1 ? "right count is=" : "right count is ") + std::to_string(count);
}

class TouchJudge : public EveryCase {};

TEST_P(TouchJudge, FirstTierFindPopsTheObjectAndHandsTheSlotToTheFollowUpIcon) {
  SearchScene* scene = startCase(GetParam());
  const search::ChainSlot slot = scene->chainTable()[0];
  const engine::Point p = tapPoint(*objectRow(scene->table(), slot.firstObject));
  // Counted before the tap, because afterwards the found objects are running their pop and
  // findableAt skips objects with running actions. All expectations scale with it: with two
  // overlapping targets the right count is 2, the score 20 and "Correct.mp3" plays twice.
  const int finds = findableAt(p);
  ASSERT_GE(finds, 1);
  clearRecords();
  tap(p);

  EXPECT_EQ(scene->rightCount(), finds);
  EXPECT_EQ(state().score, 10 * finds);
  EXPECT_EQ(scene->chains().foundMark(0), kit::kFoundMark);
  EXPECT_TRUE(scene->chains().isUnlocked(0));
  EXPECT_EQ(count(effectsPlayed(), "Correct.mp3"), finds);
  EXPECT_EQ(count(effectsPlayed(), "wrong answer.mp3"), 0);
  EXPECT_NE(findLabel("+10"), nullptr);
  EXPECT_EQ(scene->hud.scoreLabel()->string(), std::to_string(10 * finds));
  EXPECT_TRUE(scene->hud.scoreLabel()->isVisible());
  EXPECT_FALSE(scene->hud.zeroOverlay()->isVisible());
  EXPECT_TRUE(logged(rightCountLine(GetParam(), finds)));
  EXPECT_EQ(state().negativecount, 0);

  engine::Sprite* object = scene->object(slot.firstObject);
  advance(0.3);
  EXPECT_GT(object->scaleX(), 1.2f);  // the pop's peak
  // Together with the 0.3 s above this makes 0.85 s, by which time the pop, the icon's shrink and
  // the follow-up icon's grow have all ended.
  advance(0.55);
  EXPECT_FLOAT_EQ(object->scaleX(), 0);
  EXPECT_FLOAT_EQ(scene->icon(slot.firstIcon)->scaleX(), 0);
  // Full picture size, not the design scale of the icons built at creation.
  EXPECT_FLOAT_EQ(scene->icon(slot.followIcon)->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(scene->icon(slot.followIcon)->scaleY(), 1.0f);
}

TEST_P(TouchJudge, FollowUpFindShrinksItsIconForGoodAndLocksTheSlot) {
  SearchScene* scene = startCase(GetParam());
  const search::ChainSlot slot = scene->chainTable()[0];
  tapObject(slot.firstObject);
  // Lets the first find's pop and the icon's grow finish, so that what is measured next belongs to
  // the follow-up.
  advance(1.0);
  const int before = scene->rightCount();
  // Must come after the first find, since findableAt counts a follow-up object only while its slot
  // is unlocked, and before the tap that locks the slot again.
  const int finds = findableAt(tapPoint(*objectRow(scene->table(), slot.followObject)));
  tapObject(slot.followObject);
  EXPECT_EQ(scene->rightCount(), before + finds);
  EXPECT_EQ(scene->chains().foundMark(search::ChainModel::followUpIndex(0)), kit::kFoundMark);
  EXPECT_FALSE(scene->chains().isUnlocked(0));
  advance(0.85);
  EXPECT_FLOAT_EQ(scene->icon(slot.followIcon)->scaleX(), 0);
  EXPECT_FLOAT_EQ(scene->object(slot.followObject)->scaleX(), 0);
  // Later judged touches leave the finished slot alone.
  tap(missSpot());
  // A judged touch restarts the grow of an unlocked slot's icon, and 0.85 s is enough for it to
  // reach full size. An icon still at 0 therefore shows that the slot was skipped.
  advance(0.85);
  EXPECT_FLOAT_EQ(scene->icon(slot.followIcon)->scaleX(), 0);
}

// Looks for the first slot whose follow-up point is not covered by a first-tier object, runs the
// whole check there and returns. Reaching the end means the case offers no such point.
TEST_P(TouchJudge, FollowUpObjectBeforeItsSlotOpensIsAMiss) {
  SearchScene* scene = startCase(GetParam());
  for (int slot = 0; slot < search::kSlots; ++slot) {
    const auto& names = scene->chainTable()[static_cast<std::size_t>(slot)];
    const engine::Point p = tapPoint(*objectRow(scene->table(), names.followObject));
    // No slot is unlocked yet, so anything findable here is a first-tier object, and tapping it
    // would be a find instead of a miss.
    if (findableAt(p) != 0) continue;  // lies on a first-tier object
    clearRecords();
    tap(p);
    EXPECT_EQ(scene->rightCount(), 0);
    EXPECT_EQ(state().score, -5);
    EXPECT_FALSE(scene->chains().isFound(search::ChainModel::followUpIndex(slot)));
    EXPECT_EQ(count(effectsPlayed(), "wrong answer.mp3"), 1);
    EXPECT_NE(findLabel("-5"), nullptr);
    EXPECT_FLOAT_EQ(scene->object(names.followObject)->scaleX(), 1);
    return;
  }
  FAIL() << "every follow-up object lies on a first-tier object";
}

TEST_P(TouchJudge, SecondTapDuringTheFindPopAndTapsOnAFoundPlaceAreMisses) {
  SearchScene* scene = startCase(GetParam());
  const auto& names = scene->chainTable()[1];
  const engine::Point p = tapPoint(*objectRow(scene->table(), names.firstObject));
  tap(p);
  const int afterFind = state().score;
  advance(0.2);
  // The popping object has running actions and is not counted, so a result other than 0 means a
  // different target, possibly the follow-up just unlocked. The second tap would then score.
  if (findableAt(p) != 0) GTEST_SKIP() << "another target lies on the same spot";
  tap(p);
  EXPECT_EQ(state().score, afterFind - 5);
  advance(1.0);
  tap(p);
  // Both misses are measured from the score after the find: a single find gives 10, the tap during
  // the pop 5 and the tap on the empty place 0.
  EXPECT_EQ(state().score, afterFind - 10);
}

// Goes from 0 to -5 to -10. Only the second miss may call the ad hook, stop touch and bring the
// panel in, which is why the urls are checked after each tap.
TEST_P(TouchJudge, TwoMissesFromZeroBringUpTheWrongPanelWithTheAdHook) {
  SearchScene* scene = startCase(GetParam());
  tap(missSpot());
  EXPECT_EQ(state().score, -5);
  EXPECT_TRUE(urls().empty());
  tap(missSpot());
  EXPECT_EQ(state().score, -10);
  EXPECT_EQ(count(urls(), adUnitId()), 1);
  EXPECT_FALSE(scene->isTouchEnabled());
  EXPECT_NEAR(designPosition(*scene->wrongPanel.panel()).x, 512, 0.01);
  EXPECT_NEAR(designPosition(*scene->wrongPanel.panel()).y, 384, 0.01);
  EXPECT_NEAR(designPosition(*scene->wrongPanel.button()).y, 300, 0.01);
  // Only the wrong button is live now; it reloads the scene.
  tap(missSpot());
  // The score stays at -10 because touch is disabled, so the third tap is not judged.
  EXPECT_EQ(state().score, -10);
  tap(kWrongPanelButton);
  advance(1.1);
  ASSERT_NE(current(), nullptr);
  // Only the addresses are compared, as the old scene may be gone after the reload.
  EXPECT_NE(current(), scene);
  EXPECT_EQ(this->scene()->name(), firstSceneName(GetParam()));
  EXPECT_EQ(state().score, 0);
}

TEST_P(TouchJudge, TimeLimitBringsUpTheWrongPanel) {
  // Case 1 allows 60 seconds, the others 130, shown as "01:00" and "02:10".
  const int limit = GetParam() == 1 ? 60 : 130;
  SearchScene* scene = startCase(GetParam());
  // Stops half a second short of the limit, where the panel must still be parked far off screen.
  // The 0.6 s below then carries the clock 0.1 s past it.
  advance(limit - 0.5);
  EXPECT_GT(designPosition(*scene->wrongPanel.panel()).x, 5000);
  EXPECT_TRUE(scene->isTouchEnabled());
  advance(0.6);
  EXPECT_NEAR(designPosition(*scene->wrongPanel.panel()).x, 512, 0.01);
  EXPECT_EQ(scene->hud.timerLabel()->string(), GetParam() == 1 ? "01:00" : "02:10");
  EXPECT_EQ(count(urls(), adUnitId()), 1);
}

TEST_P(TouchJudge, HintsWalkFirstTierObjectsBeforeAnyFollowUp) {
  SearchScene* scene = startCase(GetParam());
  const auto& chains = scene->chainTable();
  tap(kHintButton);
  ASSERT_EQ(scene->hintParticles().size(), 1u);
  EXPECT_EQ(scene->hintParticles()[0]->position(),
            scene->object(chains[0].firstObject)->position());
  EXPECT_EQ(state().HINTS, 4);
  EXPECT_EQ(scene->hud.hintCountLabel()->string(), "4");
  EXPECT_EQ(state().score, 0) << "a hint tap is no miss";

  // With slot 1 unlocked and all its neighbours open, the hint still points at first-tier objects.
  for (const auto& slot : chains) {
    // A tap meant for an earlier object may have found this one too. Tapping it again could cost
    // five points as a miss.
    if (!scene->chains().isFound(indexOf(slot.firstObject))) tapObject(slot.firstObject);
  }
  advance(1.0);
  // Five first-tier finds are the minimum; overlapping follow-ups may add more.
  ASSERT_EQ(scene->chains().foundCount() >= 5, true);
  // The expected hint target is the first slot whose follow-up is still open. If slot 1's
  // follow-up was found in passing, this ends at index 1 and the hint must sit on slot 2's
  // follow-up.
  int firstOpen = 0;
  while (scene->chains().isFound(search::ChainModel::followUpIndex(firstOpen))) ++firstOpen;
  tap(kHintButton);
  ASSERT_EQ(scene->hintParticles().size(), 2u);
  EXPECT_EQ(scene->hintParticles()[1]->position(),
            scene->object(chains[static_cast<std::size_t>(firstOpen)].followObject)->position());
  // Two hints were spent, taking the count from 5 to 3, and the store file must hold the new
  // value.
  EXPECT_EQ(storeFileValues()["Get Hint"], 3) << storeFileText();
}

INSTANTIATE_TEST_SUITE_P(AllCases, TouchJudge, ::testing::Range(1, 13), caseName);

// Every case but 2, which has no spare objects.
class SpareObjects : public EveryCase {};

// Tests the first spare that can be tapped without touching a target, then returns. The sprite
// list is read with the table's index, so both must keep the same order.
TEST_P(SpareObjects, NeverCount) {
  SearchScene* scene = startCase(GetParam());
  int spares = 0;
  for (std::size_t i = 0; i < scene->table().objects.size(); ++i) {
    if (!scene->table().objects[i].spare) continue;
    ++spares;
    const engine::Sprite* spare = scene->objectSprites()[i];
    // A spare at scale 0 has no box; tap its table point.
    const auto spot = spare->scaleX() == 0
                          ? std::optional<engine::Point>(tapPoint(scene->table().objects[i]))
                          : emptySpotIn(spare->boundingBox());
    // emptySpotIn already avoids targets, but the table point used for a spare at scale 0 has not
    // been checked, so it is tested here.
    if (!spot || findableAt(*spot) != 0) continue;
    tap(*spot);
    EXPECT_EQ(scene->rightCount(), 0) << scene->table().objects[i].picture;
    EXPECT_EQ(state().score, -5) << scene->table().objects[i].picture;
    return;
  }
  // Tells a case without spares, which does not belong in this suite, from one whose spares are
  // all covered.
  ASSERT_GT(spares, 0);
  FAIL() << "every spare lies under a target";
}

INSTANTIATE_TEST_SUITE_P(CasesWithSpares, SpareObjects,
                         ::testing::Values(1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), caseName);

// The reference scene's edge cases.
class ReferenceJudge : public SearchTest {
 protected:
  void SetUp() override { scene_ = startCase(7); }
  SearchScene* scene_ = nullptr;
};

// The band's borders are exclusive: y 90 and 590 and x 0 are ignored, while 91 and 589 are judged.
// Both inner points hold no target, so each costs five points.
TEST_F(ReferenceJudge, PlayBandBordersAreNotJudged) {
  for (engine::Point outside : {engine::Point{512, 90}, engine::Point{512, 590},
                                engine::Point{0, 300}, engine::Point{512, 700}}) {
    tap(outside);
  }
  EXPECT_EQ(state().score, 0);
  EXPECT_EQ(count(effectsPlayed(), "wrong answer.mp3"), 0);
  tap(512, 91);
  EXPECT_EQ(state().score, -5);
  tap(512, 589);
  EXPECT_EQ(state().score, -10);
}

// The clock runs on behind the wrong panel. The second miss makes the first hook call and passing
// 130 seconds makes another, hence two.
TEST_F(ReferenceJudge, TimeLimitAfterAScoreLossCallsTheAdHookAgain) {
  tap(missSpot());
  tap(missSpot());
  ASSERT_EQ(count(urls(), adUnitId()), 1);
  advance(131);
  EXPECT_EQ(count(urls(), adUnitId()), 2);
  EXPECT_NEAR(designPosition(*scene_->wrongPanel.panel()).x, 512, 0.01);
}

TEST_F(ReferenceJudge, ZeroOverlayCoversTheScoreUntilTheNextFind) {
  tap(512, 700);  // outside the band: not judged, but the overlay still comes up
  EXPECT_TRUE(scene_->hud.zeroOverlay()->isVisible());
  EXPECT_FALSE(scene_->hud.scoreLabel()->isVisible());
  tap(missSpot());
  EXPECT_EQ(state().score, -5);
  // The miss updates the label's text while it stays hidden; the label is only uncovered by the
  // find below, which takes the score from -5 to 5.
  EXPECT_EQ(scene_->hud.scoreLabel()->string(), "-5");
  EXPECT_TRUE(scene_->hud.zeroOverlay()->isVisible());
  tapObject("Real_Obj_7_2.png");
  EXPECT_EQ(state().score, 5);
  EXPECT_FALSE(scene_->hud.zeroOverlay()->isVisible());
  EXPECT_TRUE(scene_->hud.scoreLabel()->isVisible());
  EXPECT_EQ(scene_->hud.scoreLabel()->string(), "5");
}

// An undisturbed grow is complete 0.85 s after the find. The miss at 0.4 s starts it over, so at
// 1.0 s the icon is only part-way, and it is full at 0.85 s after the miss.
TEST_F(ReferenceJudge, JudgedTouchesRestartTheFollowUpIconGrow) {
  tapObject("Real_Obj_7_2.png");
  advance(0.4);
  tap(missSpot());
  advance(0.6);  // 1.0 s after the find, 0.6 s after the latest judged touch
  const float icon = scene_->icon("Panel_Object_7_7.png")->scaleX();
  EXPECT_GT(icon, 0.5f);
  EXPECT_LT(icon, 0.99f);
  advance(0.25);
  EXPECT_FLOAT_EQ(scene_->icon("Panel_Object_7_7.png")->scaleX(), 1.0f);
}

// Counterpart to the test above: 0.4 s plus 0.45 s is just the full 0.85 s, so the icon reaches
// scale 1 only if the tap in between did not restart it.
TEST_F(ReferenceJudge, TapsOutsideTheBandDoNotRestartTheGrow) {
  tapObject("Real_Obj_7_2.png");
  advance(0.4);
  tap(512, 700);
  advance(0.45);
  EXPECT_FLOAT_EQ(scene_->icon("Panel_Object_7_7.png")->scaleX(), 1.0f);
}

TEST_F(ReferenceJudge, NoHintsLeftChangesNothing) {
  state().HINTS = 0;
  clearRecords();
  tap(kHintButton);
  EXPECT_TRUE(logged("no hint available"));
  EXPECT_TRUE(scene_->hintParticles().empty());
  EXPECT_TRUE(effectsPlayed().empty());
}

// Nothing advances the clock after the last tap, so the popup has to be built while that find is
// handled. Case 1, by contrast, opens it a second later.
TEST_F(ReferenceJudge, WinAtTheTenthFindOpensThePopupAtOnceAndStopsTouch) {
  findAllTargets();
  EXPECT_EQ(scene_->rightCount(), 10);
  EXPECT_TRUE(logged("you win"));
  EXPECT_TRUE(scene_->evidencePopup().isBuilt());
  EXPECT_FALSE(scene_->isTouchEnabled());
}

class CaseQuirks : public SearchTest {};

TEST_F(CaseQuirks, CaseSixOneTapFindsBothFollowUpsThatShareAPoint) {
  SearchScene* scene = startCase(6);
  tapObject("Real_Obj_6_5.png");  // opens slot 2
  tapObject("Real_Obj_6_8.png");  // opens slot 5
  advance(1.0);
  const int before = state().score;
  clearRecords();
  // Both slots were opened above, so the single tap adds two finds to the earlier two, takes the
  // score from 20 to 40 and must not also count as a miss.
  tap(742, 254);
  EXPECT_EQ(scene->rightCount(), 4);
  EXPECT_EQ(state().score, before + 20);
  EXPECT_EQ(count(effectsPlayed(), "Correct.mp3"), 2);
  EXPECT_EQ(count(effectsPlayed(), "wrong answer.mp3"), 0);
}

TEST_F(CaseQuirks, CaseOneClicksBeforeSpendingAHintAndKeepsItsRightCountGlobal) {
  SearchScene* scene = startCase(1);
  clearRecords();
  tap(kHintButton);
  // Case 1 plays the button sound once more than the hint itself does, giving two for one tap.
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 2);
  tapObject("Real_Crew_Object_1.png");
  EXPECT_EQ(state().rightcount, 1);
  EXPECT_EQ(scene->rightCount(), 1);
}

TEST_F(CaseQuirks, CaseOneHiddenSparesNeverCountEvenUnderATarget) {
  SearchScene* scene = startCase(1);
  tap(640, 209);  // "Real_Crew_Object_1.png" and the hidden "Real_Crew_Object_3.png"
  // The overlapped spare adds neither a second find nor a miss, so the result is one find and 10
  // points.
  EXPECT_EQ(scene->rightCount(), 1);
  EXPECT_EQ(state().score, 10);
}

TEST_F(CaseQuirks, CaseThreeTargetsOutsideTheBandAreFoundOnlyThroughTheirPartInside) {
  SearchScene* scene = startCase(3);
  tapObject("Real_Obj_3_1.png");  // opens slot 2, whose follow-up stands at y 600
  advance(1.0);
  // Tapped by raw coordinates because tapObject would pull the point into the band. At y 595 the
  // touch is above the upper border of 590 and finds nothing; at 585 it is inside and finds the
  // same object.
  tap(1023, 595);  // on the picture, above the band
  EXPECT_EQ(scene->rightCount(), 1);
  tap(1023, 585);
  EXPECT_EQ(scene->rightCount(), 2);
}

TEST_F(CaseQuirks, CaseFiveFindsTheDraggedObjectWhereItWasLeft) {
  SearchScene* scene = startCase(5);
  // The drag starts above the band, at y 650, and ends inside it. The tap at the end point finds
  // the object only if the judge uses its present position and not its table point.
  drag(500, 650, 300, 450);
  tap(300, 450);
  EXPECT_TRUE(scene->chains().isFound(indexOf("Real_Obj_5_11.png")));
  advance(1.0);
  drag(500, 650, 200, 200);  // moves the found object invisibly
  // Dragging a found object must not bring it back: its scale stays 0.
  EXPECT_FLOAT_EQ(scene->object("Real_Obj_5_11.png")->scaleX(), 0);
}

}  // namespace
}  // namespace search_test
