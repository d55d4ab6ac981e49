// The end of a search: the evidence popup with its per-case pictures, ad hook and click, the
// investigation screen, the 5 s Next button and the 1.0 s fade to the second scene.

#include "app/ad_hook.h"
#include "platform/engine/context.h"
#include "tests/cases/search/search_test_support.h"

namespace search_test {
namespace {

// What one case's popup and investigation screen must show. Picture A is the left one and B the
// right one, with scaleB applying to B alone. Of the two items, inert must do nothing when tapped
// and active leads on. The last picture belongs to the investigation screen, not the popup.
struct EvidenceCase {
  int caseNumber;
  const char* pictureA;
  const char* pictureB;
  float scaleB;
  const char* inert;
  const char* active;
  bool adHook;
  bool click;
  const char* casePicture;
};

// Written out here rather than read from the tables, so a slip in a table shows.
constexpr EvidenceCase kEvidence[] = {
    {1, "Real_Crew_Object_2.png", "Real_Crew_Object_1.png", 1, "Knife.png", "Dead-Body.png", true,
     true, "case_body_1.png"},
    {2, "Real_Crew_Object_2.png", "Real_Crew_Object_1.png", 1, "Knife.png", "Dead-Body.png", true,
     false, "case_body_1.png"},
    {3, "Panel_Copy_Object_3_4.png", "Panel_Copy_Object_3_3.png", 1, "Dead-Body.png", "Hammer.png",
     true, false, "Panel_Copy_Object_3_4.png"},
    {4, "Objects_0002_Belt-copy-3.png", "Objects_0003_Body-copy-2.png", 1, "Belt_icon.png",
     "Dead-Body.png", true, false, "Objects_0003_Body-copy-2.png"},
    {5, "Objects_p5_03_belt-roll-copy-2.png", "Objects_p5_04_belt-roll-copy-2.png", 1, "Tin.png",
     "Dead-Body.png", false, false, "case_body_1.png"},
    {6, "Pop_obj_6_4.png", "Pop_obj_6_3.png", 1, "Cap.png", "Dead-Body.png", true, false,
     "Pop_obj_6_3.png"},
    {7, "Pop_obj_7_3.png", "Pop_obj_7_4.png", 1, "Bat.png", "Dead-Body.png", true, true,
     "Pop_obj_7_4.png"},
    {8, "Pop_obj_8_4.png", "Pop_obj_8_3.png", 1, "Book.png", "Dead-Body.png", true, false,
     "case_body_1.png"},
    {9, "Pop_obj_9_3.png", "Pop_obj_9_4.png", 1, "Helmet.png", "Dead-Body.png", false, false,
     "Real_Obj_9_2.png"},
    {10, "Real_Crew_Object_2.png", "Pop_obj_10_4.png", 1, "Knife.png", "Dead-Body.png", true, false,
     "Pop_obj_10_4.png"},
    {11, "Real_Obj_11_1.png", "Real_Obj_11_2.png", 0.7f, "Bat.png", "Dead-Body.png", true, false,
     "Real_Obj_11_2.png"},
    {12, "Real_Obj_12_1.png", "Real_Obj_12_12.png", 0.9f, "Bat.png", "Dead-Body.png", true, false,
     "Real_Obj_5_2.png"},
};

class EvidenceEnd : public EveryCase {
 protected:
  // Relies on kEvidence being in case order: case 1 reads index 0, case 12 index 11.
  const EvidenceCase& expected() const { return kEvidence[GetParam() - 1]; }

  // Plays the search to its tenth find and waits for the popup.
  SearchScene* win() {
    SearchScene* scene = startCase(GetParam());
    advance(1.0);
    // Both baselines are taken after the start and before the first find, so the differences
    // checked later leave out whatever the scene opened or played while starting.
    urlsBefore_ = urls().size();
    clicksBefore_ = count(effectsPlayed(), "other button.mp3");
    findAllTargets();
    // Case 1 builds its popup one second after the tenth find, the others at once. Without this
    // wait the case 1 tests would look at a popup that isn't built yet.
    if (GetParam() == 1) advance(1.05);
    return scene;
  }

  // Counts from just before the search is played, set by win() and subtracted in the popup test.
  std::size_t urlsBefore_ = 0;
  int clicksBefore_ = 0;
};

TEST_P(EvidenceEnd, PopupShowsTheCasePicturesWithItsAdHookAndClick) {
  SearchScene* scene = win();
  const search::EvidencePopup& popup = scene->evidencePopup();
  ASSERT_TRUE(popup.isBuilt());
  EXPECT_EQ(popup.pictureA->pictureName(), expected().pictureA);
  EXPECT_EQ(popup.pictureB->pictureName(), expected().pictureB);
  EXPECT_EQ(designPosition(*popup.pictureA), (engine::Point{376, 381}));
  EXPECT_EQ(designPosition(*popup.pictureB), (engine::Point{648, 381}));
  EXPECT_FLOAT_EQ(popup.pictureA->scaleX(), 1);
  EXPECT_FLOAT_EQ(popup.pictureB->scaleX(), expected().scaleB);
  EXPECT_EQ(popup.inertItem->normalImage()->pictureName(), expected().inert);
  EXPECT_EQ(popup.activeItem->normalImage()->pictureName(), expected().active);
  EXPECT_EQ(designPosition(*popup.activeItem), kActiveItem);
  EXPECT_EQ(popup.backdrop->zOrder(), 10);
  EXPECT_EQ(popup.panel->zOrder(), 15);
  EXPECT_EQ(popup.menu->zOrder(), 15);
  // Cases 5 and 9 open no url, the others exactly one. Only cases 1 and 7 play the click.
  // Comparing differences also catches a hook that fires twice.
  EXPECT_EQ(urls().size() - urlsBefore_, expected().adHook ? 1u : 0u);
  if (expected().adHook) {
    EXPECT_EQ(urls().back(), adUnitId());
  }
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3") - clicksBefore_, expected().click ? 1 : 0);
  // The bottom bar leaves, the top bar stays.
  EXPECT_GT(designPosition(*scene->hud.pauseButton()).x, 5000);
  EXPECT_GT(designPosition(*scene->hud.hintButton()).x, 5000);
  EXPECT_GT(designPosition(*scene->hud.objectBox()).x, 5000);
  EXPECT_GT(designPosition(*scene->hud.bottomBar()).x, 5000);
  EXPECT_GT(designPosition(*scene->hud.hintCountLabel()).x, 5000);
  EXPECT_NEAR(designPosition(*scene->hud.topBar()).x, 512, 0.01);
}

TEST_P(EvidenceEnd, ClockStopsAndOnlyThePopupItemsAreLive) {
  SearchScene* scene = win();
  const std::string clock = scene->hud.timerLabel()->string();
  const int finalScore = state().score;
  // Long enough that a clock still running would change its text, and a time limit still in force
  // would bring in the wrong panel.
  advance(140);  // past every time limit
  EXPECT_EQ(scene->hud.timerLabel()->string(), clock);
  EXPECT_GT(designPosition(*scene->wrongPanel.panel()).x, 5000);
  // Clearing the records first means any sound heard afterwards comes from the two taps. A tap
  // judged as a miss would show up both as a sound and in the score.
  clearRecords();
  tap(kInertItem);
  tap(200, 500);  // the scene
  EXPECT_TRUE(effectsPlayed().empty());
  EXPECT_EQ(state().score, finalScore);
  EXPECT_EQ(scene->investigation().background, nullptr);
}

TEST_P(EvidenceEnd, ActiveItemOpensTheInvestigationAndNextFadesToTheSecondScene) {
  SearchScene* scene = win();
  // The id is kept in a local because it is needed after the fade, when the second scene has
  // replaced this one and the scene pointer may no longer be used.
  const unsigned music = scene->sceneMusicId();
  clearRecords();
  tap(kActiveItem);
  auto& audio = ctx().audio();
  EXPECT_FALSE(audio.activeEffects().contains(music));
  ASSERT_NE(scene->postmortemId(), 0u);
  EXPECT_EQ(audio.effectFile(scene->postmortemId()), "postmortem.mp3");
  EXPECT_TRUE(audio.activeEffects().contains(scene->postmortemId()));
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  // The popup is hidden by scaling it to zero, so its nodes still exist and can be read here.
  EXPECT_FLOAT_EQ(scene->evidencePopup().menu->scaleX(), 0);
  EXPECT_FLOAT_EQ(scene->evidencePopup().panel->scaleX(), 0);
  const search::InvestigationScreen& screen = scene->investigation();
  ASSERT_NE(screen.casePicture, nullptr);
  EXPECT_EQ(screen.casePicture->pictureName(), expected().casePicture);
  EXPECT_EQ(designPosition(*screen.casePicture), (engine::Point{515, 172}));
  EXPECT_EQ(screen.background->zOrder(), 15);
  EXPECT_EQ(screen.casePicture->numberOfRunningActions(), 1);  // the pulse
  // The pulse grows to 1.2 in about a second. The tolerance of 0.02 allows for the small overshoot
  // in time.
  advance(1.05);
  EXPECT_NEAR(screen.casePicture->scaleX(), 1.2f, 0.02f);

  // No Next for five seconds, then exactly one.
  advance(3.8);
  EXPECT_EQ(findItem("Next_button.png"), nullptr);
  // Tapping the empty spot where the button will appear must not leave the scene early. The next
  // line needs this-> because the local variable scene hides the fixture's method of that name.
  tap(kNextButton);
  EXPECT_EQ(this->scene()->name(), firstSceneName(GetParam()));
  advance(0.3);
  engine::MenuItem* next = findItem("Next_button.png");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next, scene->nextButton());
  EXPECT_EQ(designPosition(*next), kNextButton);
  // The number is compared with itself after 20 s, as one button may hold more than one picture. A
  // timer that kept repeating would raise it.
  const auto pictures = findAll("Next_button.png").size();
  advance(20);
  EXPECT_EQ(findAll("Next_button.png").size(), pictures);

  clearRecords();
  tap(kNextButton);
  // Checked right after the tap, before any time passes: the sound must stop when the fade begins,
  // and the first scene is still there to ask for the id.
  EXPECT_FALSE(audio.activeEffects().contains(scene->postmortemId()));
  EXPECT_TRUE(logged("game is restart"));
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  // The fade lasts 1.0 s, so it is caught halfway at 0.5 s and must be over at 1.05 s.
  advance(0.5);
  EXPECT_TRUE(ctx().director().isInTransition());
  advance(0.55);
  EXPECT_FALSE(ctx().director().isInTransition());
  EXPECT_EQ(this->scene()->name(), secondSceneName(GetParam()));
  EXPECT_FALSE(audio.activeEffects().contains(music));
}

INSTANTIATE_TEST_SUITE_P(AllCases, EvidenceEnd, ::testing::Range(1, 13), caseName);

class EvidenceQuirks : public SearchTest {};

// A repeated request must not build a second popup: case 1 asks again on every tap in its last
// second.
TEST_F(EvidenceQuirks, CaseOneOpensThePopupOnceThoughTapsInItsLastSecondAskAgain) {
  SearchScene* scene = startCase(1);
  advance(1.0);
  findAllTargets();
  ASSERT_EQ(scene->rightCount(), 10);
  EXPECT_FALSE(scene->evidencePopup().isBuilt());
  // Touch stays on while case 1 waits for its popup, so misses still count: the two taps below
  // cost 5 each, which gives won - 10.
  EXPECT_TRUE(scene->isTouchEnabled());
  const int won = state().score;
  tap(missSpot());
  advance(0.3);
  tap(missSpot());
  EXPECT_EQ(state().score, won - 10);
  EXPECT_FALSE(scene->evidencePopup().isBuilt());
  advance(1.0);
  EXPECT_TRUE(scene->evidencePopup().isBuilt());
  // The second tap's request could come due later than the first. These two extra seconds give
  // every pending request time to run before the panels are counted.
  advance(2.0);
  EXPECT_EQ(findAll("Pop-up_Panal.png").size(), 1u);
  EXPECT_EQ(findAll("Evidence.png").size(), 1u);
}

TEST_F(EvidenceQuirks, CaseOnePopupOpensASecondAfterTheTenthFind) {
  SearchScene* scene = startCase(1);
  advance(1.0);
  findAllTargets();
  // Looks on both sides of the one-second delay: nothing at 0.9 s, the popup at 1.05 s.
  advance(0.9);
  EXPECT_FALSE(scene->evidencePopup().isBuilt());
  advance(0.15);
  EXPECT_TRUE(scene->evidencePopup().isBuilt());
}

TEST_F(EvidenceQuirks, InvestigationOpensOnceThoughTheActiveItemIsTappedTwice) {
  SearchScene* scene = startCase(7);
  findAllTargets();
  // Calls the handler directly, because the first run scales the popup's menu to zero and a second
  // tap might never reach it. The handler itself must ignore the repeat, leaving one background
  // and one loop.
  scene->Investigat_Body();
  scene->Investigat_Body();
  EXPECT_EQ(findAll("inv_bg.png").size(), 1u);
  EXPECT_EQ(playingLoops("postmortem.mp3"), 1);
}

TEST_F(EvidenceQuirks, CaseThreeOnlyTheHammerLeadsOn) {
  SearchScene* scene = startCase(3);
  advance(1.0);
  findAllTargets();
  // The pictures swap roles in this case, so what an item does must follow from its place in the
  // popup and not from its picture's name.
  tap(kInertItem);  // "Dead-Body.png" is inert here
  EXPECT_EQ(scene->investigation().background, nullptr);
  tap(kActiveItem);
  EXPECT_NE(scene->investigation().background, nullptr);
}

TEST_F(EvidenceQuirks, CaseNinePicturePulsesFromNineTenthsOfTheDesignScale) {
  SearchScene* scene = startCase(9);
  advance(1.0);
  findAllTargets();
  tap(kActiveItem);
  // Read before any time is advanced, while the picture is still at its starting scale of 0.9; a
  // moment later the pulse would have changed it.
  EXPECT_FLOAT_EQ(scene->investigation().casePicture->scaleX(), 0.9f);
}

TEST_F(EvidenceQuirks, WithSoundOffThePostmortemLoopStillRunsSilently) {
  SearchScene* scene = startCase(7);
  // Switches the sound off during play, not before creation. The loop must still start at volume
  // 0, so being silent is a matter of volume and not of skipping the sound.
  scene->SoundOnOff(nullptr);
  ASSERT_EQ(state().sound, 0);
  findAllTargets();
  tap(kActiveItem);
  EXPECT_TRUE(ctx().audio().activeEffects().contains(scene->postmortemId()));
  EXPECT_EQ(ctx().audio().effectsVolume(), 0);
}

}  // namespace
}  // namespace search_test
