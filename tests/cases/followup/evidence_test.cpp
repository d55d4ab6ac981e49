// The end of every second search: the evidence popup with the case's pictures, its click, the
// stopped clock and parked bottom bar; the active item's cross-fade to the third scene (0.5 s in
// cases 1, 2 and 8), and case 9's investigation screen with its Next button after 5 s.

#include "app/game_state.h"
#include "kit/node_list.h"
#include "tests/cases/followup/followup_test_support.h"

namespace followup_test {
namespace {

// Plays each second search to its tenth find and checks what the player gets next. winSearch does
// the playing and leaves the popup open, and the tests of the popup start from there. Per-case
// pictures, click and fade time come from one table. Tapping the active item leads straight to the
// third scene in eleven cases. Case 9 has its own fixture, because its investigation screen comes
// in between.
struct EvidenceCase {
  int caseNumber;
  const char* pictureA;
  const char* pictureB;
  float pictureScale;
  const char* inertItem;
  const char* activeItem;
  bool clicks;
  float fade;
};

// Rows must stay in case order, because expected() uses the case number minus one as the index.
// Case 1 alone enlarges its pictures, and cases 1 and 3 alone click when the popup opens.
constexpr EvidenceCase kEvidence[] = {
    {1, "Crew_Object_3.png", "Crew_Object_4.png", 1.1f, "Cap.png", "T-Shirt.png", true, 0.5f},
    {2, "Avidance_4.png", "Avidance_3.png", 1, "File.png", "Gun.png", false, 0.5f},
    {3, "Panel_Copy_Object_3_2.png", "Panel_Copy_Object_3_1.png", 1, "Cap.png", "Trast-Bag.png",
     true, 1},
    {4, "Objects_0001_Cd-copy-2.png", "Objects_0000_Band-copy-3.png", 1, "C.png", "Band.png", false,
     1},
    {5, "Objects_p5_02_belt-roll-copy-2.png", "Objects_p5_01_belt-roll-copy-2.png", 1, "Bottle.png",
     "Bullet.png", false, 1},
    {6, "Pop_obj_6_2.png", "Pop_obj_6_1.png", 1, "Bottle.png", "Axe.png", false, 1},
    {7, "Pop_obj_7_2.png", "Pop_obj_7_1.png", 1, "Trast-Bag.png", "Diamond.png", false, 1},
    {8, "Pop_obj_8_1.png", "Pop_obj_8_.png", 1, "Syrup.png", "Evidence.png", false, 0.5f},
    {9, "Pop_obj_9_1.png", "Pop_obj_9_2.png", 1, "Trast-Bag.png", "Lollipop_1.png", false, 1},
    {10, "Pop_obj_10_2.png", "Pop_obj_10_1.png", 1, "Hammer.png", "Evidence.png", false, 1},
    {11, "Panel_Object_11_2.png", "Real_Obj_11_3.png", 1, "Dead-Body.png", "Hammer.png", false, 1},
    {12, "Real_Obj_5_4.png", "Real_Obj_12_2.png", 1, "Cap.png", "Gun.png", false, 1},
};

class EvidenceEnd : public EverySecondScene {
 protected:
  const EvidenceCase& expected() const {
    return kEvidence[static_cast<std::size_t>(GetParam() - 1)];
  }

  // The search up to the tenth find, with the records of that last tap only.
  FollowupScene* winSearch() {
    FollowupScene* scene = startSearchOf(GetParam());
    advance(3.2);
    const auto& chains = scene->chainTable();
    // Plays slot by slot, the first object before the one that follows it, as the chain table
    // lists them.
    for (int slot = 0; slot < search::kSlots; ++slot) {
      const auto& names = chains[static_cast<std::size_t>(slot)];
      for (std::string_view picture : {names.firstObject, names.followObject}) {
        // Skips a picture that already counts as found, so it is not tapped a second time.
        if (scene->chains().isFound(indexOf(picture))) continue;
        // Clearing before each tap leaves the records of the last one when the loop ends, which
        // the click check in the popup test relies on.
        clearRecords();
        tapObject(picture);
        advance(0.7);
      }
    }
    // Confirms that the search was really won, so a later failure points at the popup and not at a
    // missed tap.
    EXPECT_EQ(scene->rightCount(), 10);
    return scene;
  }
};

TEST_P(EvidenceEnd, TheTenthFindOpensTheCasesPopup) {
  FollowupScene* scene = winSearch();
  const auto& popup = scene->evidencePopup();
  // Fatal, because the checks below follow the popup's node pointers.
  ASSERT_TRUE(popup.isBuilt());
  const EvidenceCase& want = expected();
  EXPECT_EQ(popup.pictureA->pictureName(), want.pictureA);
  EXPECT_EQ(popup.pictureB->pictureName(), want.pictureB);
  // Width is checked on one picture and height on the other, against the same expected scale.
  EXPECT_FLOAT_EQ(popup.pictureA->scaleX(), want.pictureScale);
  EXPECT_FLOAT_EQ(popup.pictureB->scaleY(), want.pictureScale);
  EXPECT_EQ(designPosition(*popup.pictureA), (engine::Point{376, 381}));
  EXPECT_EQ(designPosition(*popup.pictureB), (engine::Point{648, 381}));
  // The item found by its picture must be the very node the popup holds, not another one that
  // looks the same.
  EXPECT_EQ(findItem(want.inertItem), popup.inertItem);
  EXPECT_EQ(designPosition(*popup.inertItem), kInertItem);
  EXPECT_EQ(designPosition(*popup.activeItem), kActiveItem);
  ASSERT_NE(findItem(want.activeItem), nullptr);
  EXPECT_EQ(popup.backdrop->zOrder(), 10);
  EXPECT_EQ(popup.menu->zOrder(), 15);
  // The click is part of the tenth tap's records only where the case clicks on opening.
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), want.clicks ? 1 : 0);
  EXPECT_TRUE(urls().empty());

  // Touch off, clock stopped at the tenth find, bottom bar parked, top bar kept.
  EXPECT_FALSE(scene->isTouchEnabled());
  const std::string clock = scene->hud.timerLabel()->string();
  // A clock still at its zero text would pass the comparison below without showing that it had
  // been running.
  EXPECT_NE(clock, "00:00");
  // Four seconds would change a running clock, so equal text afterwards shows that it has stopped.
  advance(4);
  EXPECT_EQ(scene->hud.timerLabel()->string(), clock);
  for (const engine::Node* node :
       kit::nodeList(scene->hud.objectBox(), scene->hud.pauseButton(), scene->hud.bottomBar(),
                     scene->hud.hintButton(), scene->hud.hintCountLabel())) {
    EXPECT_TRUE(isParked(*node));
  }
  EXPECT_FALSE(isParked(*scene->hud.topBar()));
  EXPECT_EQ(state().score, 100);
}

TEST_P(EvidenceEnd, TapsBesideTheActiveItemDoNothing) {
  FollowupScene* scene = winSearch();
  clearRecords();
  tap(kInertItem);
  tap(512, 500);
  tap(150, 300);
  // Longer than the longest fade of 1 s. A scene change started by one of these taps would show as
  // a new scene name or as a running transition.
  advance(1.5);
  EXPECT_EQ(this->scene()->name(), search_test::secondSceneName(GetParam()));
  EXPECT_FALSE(ctx().director().isInTransition());
  EXPECT_EQ(state().score, 100);
  // The inert item must not even click.
  EXPECT_TRUE(effectsPlayed().empty());
  EXPECT_EQ(scene->rightCount(), 10);
}

// Case 9's active item opens the investigation screen instead (CaseNineInvestigation below).
class EvidenceEndStraightOn : public EvidenceEnd {};

TEST_P(EvidenceEndStraightOn, TheActiveItemLeadsToTheThirdScene) {
  // Keeps just the music id, because the scene itself is replaced later in this test.
  const unsigned music = winSearch()->sceneMusicId();
  ASSERT_TRUE(isPlaying(music));
  clearRecords();
  tap(kActiveItem);
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  EXPECT_EQ(game_support::stopsOfUnstartedEffects(audioCalls()), 0) << "no post-mortem loop here";
  EXPECT_TRUE(logged("game is restart"));
  // The third scene is made before the fade starts and ends this scene's loop with its own start.
  EXPECT_FALSE(isPlaying(music));
  const float fade = expected().fade;
  // Stops 0.1 s before the fade ends: at 0.9 s for a 1 s fade and at 0.4 s for a 0.5 s one. The
  // 0.2 s step below then ends 0.1 s after it, so a wrong duration fails on one side or the other.
  advance(fade - 0.1);
  ASSERT_FALSE(sceneChanges().empty());
  const SceneChange& change = sceneChanges().back();
  EXPECT_EQ(change.from, search_test::secondSceneName(GetParam()));
  EXPECT_EQ(change.to, thirdSceneName(GetParam()));
  ASSERT_TRUE(change.fade.has_value());
  EXPECT_FLOAT_EQ(*change.fade, fade);
  EXPECT_TRUE(ctx().director().isInTransition());
  advance(0.2);
  EXPECT_FALSE(ctx().director().isInTransition());
  EXPECT_EQ(this->scene()->name(), thirdSceneName(GetParam()));
  EXPECT_EQ(state().score, 100);  // carried over for the third scene's count-up
  // One loop is left, that of the third scene, since the second scene's music was already seen to
  // stop.
  EXPECT_EQ(playingLoops("Play area BG MUSIC.mp3"), 1);
  EXPECT_TRUE(urls().empty());
}

INSTANTIATE_TEST_SUITE_P(AllCases, EvidenceEnd, ::testing::Range(1, 13), caseName);
// Lists the cases one by one to leave out 9, whose active item does not start the fade.
INSTANTIATE_TEST_SUITE_P(AllCases, EvidenceEndStraightOn,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12), caseName);

// Brings case 9 to the moment its active item has been tapped, the common start of both tests
// below.
class CaseNineInvestigation : public FollowupTest {
 protected:
  FollowupScene* openInvestigation() {
    FollowupScene* scene = startSearchOf(9);
    findAllTargets();
    EXPECT_TRUE(scene->evidencePopup().isBuilt());
    advance(0.7);
    // Cleared just before the tap, so the sound counts in the tests cover the tap and what follows
    // it.
    clearRecords();
    tap(kActiveItem);
    return scene;
  }
};

TEST_F(CaseNineInvestigation, ReplacesThePopupAndKeepsTheSceneLoop) {
  FollowupScene* scene = openInvestigation();
  EXPECT_FALSE(scene->isTouchEnabled());
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  EXPECT_EQ(count(effectsPlayed(), "postmortem.mp3"), 0);
  // Unlike the step to a third scene, opening this screen leaves the scene and its music running.
  EXPECT_TRUE(isPlaying(scene->sceneMusicId()));
  const auto& popup = scene->evidencePopup();
  for (const engine::Node* node : kit::nodeList(popup.backdrop, popup.panel, popup.title,
                                                popup.pictureA, popup.pictureB, popup.menu)) {
    // The popup's nodes are shrunk to nothing and not removed, so its pointers can still be read
    // here.
    EXPECT_EQ(node->scaleX(), 0.0f);
  }
  const auto& screen = scene->investigation();
  struct Expected {
    const engine::Sprite* sprite;
    const char* picture;
    engine::Point at;
  };
  for (const Expected& e : {Expected{screen.background, "inv_bg.png", {512, 384}},
                            Expected{screen.panel, "Popup_panal.png", {512, 450}},
                            Expected{screen.operation, "Operation_Image.png", {512, 450}},
                            Expected{screen.frame, "Pana.png", {515, 172}},
                            Expected{screen.casePicture, "Pop_obj_9_4.png", {515, 172}}}) {
    // Fatal, so that a picture that was not created ends the test with its name before it is
    // dereferenced.
    ASSERT_NE(e.sprite, nullptr) << e.picture;
    EXPECT_EQ(e.sprite->pictureName(), e.picture);
    EXPECT_EQ(designPosition(*e.sprite), e.at) << e.picture;
    EXPECT_EQ(e.sprite->zOrder(), 15) << e.picture;
  }
  // The pulse: up to 1.2 in 1.05 s, back to 1 in 1.1 s, for ever.
  advance(1.05);
  // The tolerance allows for time advancing in steps, which need not land exactly on the peak.
  EXPECT_NEAR(screen.casePicture->scaleX(), 1.2f, 0.02f);
  advance(1.1);
  EXPECT_NEAR(screen.casePicture->scaleX(), 1.0f, 0.02f);
  // A full cycle of 2.15 s has passed, so an action that is still running shows that the pulse
  // repeats.
  EXPECT_EQ(screen.casePicture->numberOfRunningActions(), 1);
}

TEST_F(CaseNineInvestigation, NextComesAfterFiveSecondsAndFadesToTheThirdScene) {
  openInvestigation();
  // At 4.8 s the button must not exist yet, and a tap at its future place must do nothing. The 0.3
  // s step below brings the time to 5.1 s, just past the delay.
  advance(4.8);
  EXPECT_EQ(findItem("Next_button.png"), nullptr);
  tap(kNextButton);
  EXPECT_EQ(scene()->name(), "Crime_Scene_9_2");
  advance(0.3);
  engine::MenuItem* next = findItem("Next_button.png");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(designPosition(*next), kNextButton);
  // An item may own several pictures, so the count is taken as a baseline instead of assuming 1.
  const auto pictures = findAll("Next_button.png").size();  // the item's own pictures
  // Covers four more periods of 5 s. A timer that repeated would add further buttons and raise the
  // count.
  advance(20);
  EXPECT_EQ(findAll("Next_button.png").size(), pictures);

  clearRecords();
  tap(kNextButton);
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  EXPECT_EQ(game_support::stopsOfUnstartedEffects(audioCalls()), 0) << "no post-mortem loop here";
  EXPECT_TRUE(logged("game is restart"));
  // At 0.9 s the 1 s fade is still running, and the 0.2 s step below takes it past its end.
  advance(0.9);
  ASSERT_FALSE(sceneChanges().empty());
  EXPECT_EQ(sceneChanges().back().to, "Crime_Scene_9_3");
  ASSERT_TRUE(sceneChanges().back().fade.has_value());
  EXPECT_FLOAT_EQ(*sceneChanges().back().fade, 1.0f);
  EXPECT_TRUE(ctx().director().isInTransition());
  advance(0.2);
  EXPECT_EQ(scene()->name(), "Crime_Scene_9_3");
  EXPECT_TRUE(urls().empty());
}

}  // namespace
}  // namespace followup_test
