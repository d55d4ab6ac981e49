#include <string>

#include "app/game_state.h"
#include "app/screen_links.h"
#include "map_test_support.h"
#include "tests/game_support/effect_counts.h"

namespace {

constexpr const char* kTalk = "alphabet.mp3";

class BriefingTest : public MapTest {
 protected:
  void advanceTo(double sinceTap) { advance(sinceTap - (now() - popupTapped)); }
  void pressCasePlay() { tap(961, 62); }
  void pressCaseMap() { tap(61, 62); }

  double popupTapped = 0;
};

struct TalkCheckpoint {
  double at;  // seconds after the popup tap
  bool briefingShown;
  int talkSoundsStarted;
  int talkSoundsPlaying;
};

// Just before and just after each moment of the talk: briefing at 0.5 s, the greeting at 0.7 s
// (sound to 3.7 s), the talking officer at 5.7 s (to 11.7 s), the closing words at 14.7 s (to 16.7
// s).
const TalkCheckpoint kTalkTimeline[] = {
    {0.45, false, 0, 0}, {0.55, true, 0, 0},  {0.65, true, 0, 0},  {0.75, true, 1, 1},
    {3.65, true, 1, 1},  {3.75, true, 1, 0},  {5.65, true, 1, 0},  {5.75, true, 2, 1},
    {11.65, true, 2, 1}, {11.75, true, 2, 0}, {14.65, true, 2, 0}, {14.75, true, 3, 1},
    {16.65, true, 3, 1}, {16.75, true, 3, 0},
};

TEST_F(BriefingTest, OfficerTalksInThreeTimedParts) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  clearRecords();
  popupTapped = openBriefing(1);
  for (const TalkCheckpoint& check : kTalkTimeline) {
    advanceTo(check.at);
    EXPECT_EQ(find("Crime_Bg.png") != nullptr, check.briefingShown) << check.at;
    EXPECT_EQ(find("Talk_Bar.png") != nullptr, check.briefingShown) << check.at;
    EXPECT_EQ(effectCount(kTalk), check.talkSoundsStarted) << check.at;
    EXPECT_EQ(activeEffects(kTalk), check.talkSoundsPlaying) << check.at;
  }
  advanceTo(17.0);
  // Each part keeps its last frame; only the closing officer is still shown.
  engine::Sprite* closing = find("ch_11.png");
  ASSERT_NE(closing, nullptr);
  EXPECT_TRUE(closing->isVisible());
  ASSERT_NE(find("Hello-Officer_15.png"), nullptr);
  EXPECT_FALSE(find("Hello-Officer_15.png")->isVisible());
  ASSERT_NE(find("Char_58.png"), nullptr);
  EXPECT_FALSE(find("Char_58.png")->isVisible());
}

TEST_F(BriefingTest, BriefingCoversTheMapAndSwitchesItsTouchOff) {
  ASSERT_NE(openMapAt(3, 4), nullptr);
  popupTapped = openBriefing(1);
  advanceTo(1.0);
  EXPECT_FALSE(map->isTouchEnabled());
  EXPECT_EQ(map->rewardLabel()->position(), (engine::Point{10000, 10000}));
  EXPECT_EQ(map->casePopup(1)->zOrder(), -1);
  EXPECT_EQ(map->rewardSpot(1)->zOrder(), -1);
  clearRecords();
  tap(618, 351);  // case 2's icon under the briefing
  EXPECT_EQ(map->selectedCase, 1);
  EXPECT_EQ(effectCount("other button.mp3"), 0);
}

TEST_F(BriefingTest, CasePlayStopsTheTalkAtOnceAndLaunchesAfterOneSecond) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  popupTapped = openBriefing(1);
  advanceTo(1.5);
  ASSERT_EQ(activeEffects(kTalk), 1);
  clearRecords();
  pressCasePlay();
  EXPECT_EQ(activeEffects(kTalk), 0);
  EXPECT_EQ(game_support::stopsOfUnstartedEffects(audioCalls()), 0) << "parts 2 and 3 never began";
  EXPECT_EQ(effectCount("other button.mp3"), 1);
  EXPECT_TRUE(map->isTouchEnabled());
  advanceTo(2.45);
  EXPECT_EQ(scene()->name(), "Map_View");
  advanceTo(2.6);
  EXPECT_EQ(scene()->name(), "Crime_Scene_1");
}

TEST_F(BriefingTest, SecondTalkDueBeforeTheLaunchStillStartsItsSound) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  popupTapped = openBriefing(1);
  advanceTo(0.7 + 4.6);
  clearRecords();
  pressCasePlay();
  advanceTo(5.65);
  EXPECT_EQ(effectCount(kTalk), 0);
  advanceTo(5.75);
  EXPECT_EQ(effectCount(kTalk), 1);
  // Nothing on the map stops it before the case replaces the map.
  advanceTo(6.25);
  EXPECT_EQ(scene()->name(), "Map_View");
  EXPECT_EQ(activeEffects(kTalk), 1);
  advanceTo(6.4);
  EXPECT_EQ(scene()->name(), "Crime_Scene_1");
}

TEST_F(BriefingTest, CasePlayClosesTheShutterInHalfASecond) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  popupTapped = openBriefing(1);
  advanceTo(2.0);
  pressCasePlay();
  advance(0.55);
  EXPECT_FLOAT_EQ(designPosition(*find("Down_Panal.png")).y, 575.0f);
  EXPECT_FLOAT_EQ(designPosition(*find("Up_panal.png")).y, 193.0f);
  EXPECT_FLOAT_EQ(designPosition(*find("Please-wait.png")).y, 348.0f);
}

// Between Case_Play and the launch the map's touch is on again; taps then must not change the case
// that was briefed nor rebuild the briefing.
TEST_F(BriefingTest, TapsAfterCasePlayCannotSwitchTheCase) {
  ASSERT_NE(openMapAt(3, 4), nullptr);
  popupTapped = openBriefing(2);
  advanceTo(2.0);
  pressCasePlay();
  clearRecords();
  tap(618, 530);  // case 4's icon
  advance(0.5);
  tap(616, 640);  // where case 4's popup would stand
  EXPECT_EQ(map->selectedCase, 2);
  EXPECT_EQ(effectCount("other button.mp3"), 0);
  EXPECT_FALSE(map->isScheduled(&Map_View::Crime_View));
  advance(0.6);
  EXPECT_EQ(scene()->name(), "Crime_Scene_2");
}

TEST_F(BriefingTest, CaseMapFadesToAFreshMapThatStopsTheTalk) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  popupTapped = openBriefing(1);
  advanceTo(2.0);
  ASSERT_EQ(activeEffects(kTalk), 1);
  clearRecords();
  pressCaseMap();
  EXPECT_TRUE(logged("game is restart"));
  EXPECT_TRUE(effectsPlayed().empty());  // no click
  frame();
  EXPECT_TRUE(ctx().director().isInTransition());
  EXPECT_EQ(activeEffects(kTalk), 0);
  EXPECT_EQ(urls().size(), 1u);  // the new map's ad hook
  advance(1.05);
  EXPECT_FALSE(ctx().director().isInTransition());
  Map_View* fresh = running<Map_View>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->selectedCase, 0);
  EXPECT_EQ(find("Crime_Bg.png"), nullptr);
  // The old map's talk never goes on.
  advance(5.0);
  EXPECT_EQ(effectCount(kTalk), 0);
}

class BriefedCaseTest : public BriefingTest, public testing::WithParamInterface<int> {};

TEST_P(BriefedCaseTest, ShowsTheCasePictureAndLaunchesItsFirstScene) {
  const int n = GetParam();
  ASSERT_NE(openMapWithAllCasesOpen(), nullptr);
  popupTapped = openBriefing(n);
  ASSERT_EQ(map->selectedCase, n);
  advanceTo(0.6);
  const std::string picture = "Case_" + std::to_string(n) + ".png";
  engine::Sprite* casePicture = find(picture);
  ASSERT_NE(casePicture, nullptr) << picture;
  EXPECT_EQ(designPosition(*casePicture), (engine::Point{679, 321}));
  if (n != 1) {
    EXPECT_EQ(find("Case_1.png"), nullptr);
  }
  pressCasePlay();
  advance(1.05);
  EXPECT_EQ(scene()->name(), "Crime_Scene_" + std::to_string(n));
}

INSTANTIATE_TEST_SUITE_P(EveryCase, BriefedCaseTest, testing::Range(1, 13));

TEST(CaseLaunchTable, NamesTheFirstSceneOfEachCaseAndNothingElse) {
  for (int n = 1; n <= 12; ++n) {
    const FirstSceneEntry* entry = firstScene(n);
    ASSERT_NE(entry, nullptr) << n;
    EXPECT_EQ(entry->name, "Crime_Scene_" + std::to_string(n));
  }
  for (int n : {-1, 0, 13}) EXPECT_EQ(firstScene(n), nullptr) << n;
}

class CaseLaunchTest : public MapTest {};

TEST_F(CaseLaunchTest, EachFactoryMakesTheSceneItIsListedUnder) {
  ctx();  // the scenes' creation steps read the window
  for (int n = 1; n <= 12; ++n) {
    std::unique_ptr<engine::Scene> made = makeFirstScene(n);
    ASSERT_NE(made, nullptr) << n;
    EXPECT_EQ(made->name(), firstScene(n)->name);
  }
  EXPECT_EQ(makeFirstScene(0), nullptr);
}

}  // namespace
