// The case close over the twelve cases: the second Next button, the case unlock with its store
// writes, the count-up with its star tiers and hint bonus, and the fade back to the case map.

#include <initializer_list>

#include "app/ad_hook.h"
#include "app/settings_keys.h"
#include "kit/node_list.h"
#include "platform/engine/context.h"
#include "tests/cases/verdict/verdict_test_support.h"

namespace verdict_test {
namespace {

// Taps the second Next after a correct arrest and follows what comes of it: the ad request and
// clicks, the board, the progress written to the store, the count-up and the fade to the map. The
// class runs each check for the twelve cases, while CountUp below works mainly on case 2 to pin
// down timing and score tiers. Game state has to be set before the scene starts, because the scene
// takes its score over when it is built. Records are cleared just before the tap wherever a test
// counts clicks, ad requests or flushes of the close alone.
class CaseClose : public EveryCase {
 protected:
  // Case N played as the next case to finish, with a full score.
  VerdictScene* startInOrder(int scoreCarried = 100) {
    // These two values make the case count as the next to finish: for case 5, Current_Level_Int is
    // 5 and Level is 4. Any other pair, as in the replay test, leaves the progress untouched.
    state().Current_Level_Int = GetParam();
    state().Level = GetParam() - 1;
    state().score = scoreCarried;
    VerdictScene* scene = startCase(GetParam());
    reachCaseClose();
    return scene;
  }
  void tapSecondNext() { tap(verdict::kNextPoint); }
};

TEST_P(CaseClose, SecondNextShowsTheBoardAndHidesTheHud) {
  VerdictScene* scene = startInOrder();
  const verdict::VerdictTable& table = scene->table();
  // Without this, the clicks of the clues and the arrest would be counted along with the one tap
  // under test.
  clearRecords();
  tapSecondNext();
  EXPECT_EQ(urls(),
            table.adHooks ? std::vector<std::string>{adUnitId()} : std::vector<std::string>{});
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), table.secondClickAfterUnlock ? 2 : 1);
  EXPECT_TRUE(scene->board().board->isVisible());
  EXPECT_TRUE(scene->board().finalScore->isVisible());
  if (scene->board().shareMenu) {
    EXPECT_TRUE(scene->board().shareMenu->isVisible());
  }
  const auto hud =
      kit::nodeList(scene->hud.topBar(), scene->hud.clockIcon(), scene->hud.clockFrame(),
                    scene->hud.scoreFrame(), scene->hud.soundFrame(), scene->hud.bottomBar(),
                    scene->hud.scoreIcon(), scene->hud.pauseButton(), scene->hud.timerLabel(),
                    scene->hud.scoreLabel(), scene->lineUp().firstNext, scene->lineUp().secondNext);
  for (const engine::Node* node : hud) {
    EXPECT_FALSE(node->isVisible()) << node->describe();
  }
}

// Until the first star switches touch off, taps still reach the scene: the second Next and the
// pause button must be out of reach, not only out of sight, or the case closes twice (a second ad
// request, more clicks) or pauses over the board.
TEST_P(CaseClose, ALaterTapOnANextOrThePauseButtonAnswersNothing) {
  VerdictScene* scene = startInOrder();
  tapSecondNext();
  // Snapshots taken after the first close, so the comparisons below show only what the later taps
  // add.
  const std::vector<std::string> urlsOfTheClose = urls();
  const std::vector<std::string> effectsOfTheClose = effectsPlayed();
  const int flushesOfTheClose = storeFlushes();
  for (engine::Point point : {verdict::kNextPoint, kit::kPauseButtonPoint}) {
    frame();
    tap(point);
  }
  // The first star appears about one second after the tap and switches touch off. If the taps came
  // later than that, the checks below would pass without proving anything, so the test stops here
  // instead.
  ASSERT_TRUE(scene->isTouchEnabled()) << "the taps came after the first star";
  EXPECT_EQ(urls(), urlsOfTheClose);
  EXPECT_EQ(effectsPlayed(), effectsOfTheClose);
  EXPECT_EQ(storeFlushes(), flushesOfTheClose);
  EXPECT_FALSE(ctx().director().isPaused());
  EXPECT_EQ(scene->pausePopup.menu(), nullptr) << "a pause popup over the board";
  for (const engine::Node* node : kit::nodeList(
           scene->lineUp().firstNext, scene->lineUp().secondNext, scene->hud.pauseButton())) {
    EXPECT_TRUE(isParked(*node)) << node->describe();
  }
  if (scene->lineUp().beltIcon) {
    EXPECT_FALSE(scene->lineUp().beltIcon->isVisible());
  }
}

TEST_P(CaseClose, InOrderUnlocksTheNextCaseAndFlushes) {
  startInOrder();
  clearRecords();
  tapSecondNext();
  // Progress wraps at the end: closing case 5 stores Level 5 and next case 6, while closing case
  // 12 stores Level 12 and next case 1.
  const int next = GetParam() == 12 ? 1 : GetParam() + 1;
  EXPECT_EQ(state().Level, GetParam());
  EXPECT_EQ(state().Current_Level_Int, next);
  // Read from the store's file, so the values count only if they were flushed. The default of -1
  // makes a missing key fail.
  const nlohmann::json values = storeFileValues();
  EXPECT_EQ(values.value("Get_Level", -1), GetParam());
  EXPECT_EQ(values.value("Get_Current_Level", -1), next);
  EXPECT_EQ(storeFlushes(), 1);
  EXPECT_TRUE(logged(std::to_string(GetParam())));
  EXPECT_TRUE(logged("Current_Level_Int==================" + std::to_string(next)));
}

TEST_P(CaseClose, AReplayStoresNoProgress) {
  // Case N replayed while a later case is the next to finish (after case 12, case 1 is next again,
  // so case 12's replay runs from case 1).
  const int later = GetParam() == 12 ? 1 : 12;
  state().Current_Level_Int = later;
  // Gives 11 when a later case is pending, and 0 for case 12, whose replay runs with case 1
  // pending.
  state().Level = later - 1;
  state().score = 100;
  startCase(GetParam());
  reachCaseClose();
  clearRecords();
  tapSecondNext();
  EXPECT_EQ(state().Current_Level_Int, later);
  EXPECT_EQ(state().Level, later - 1);
  EXPECT_FALSE(ctx().store().contains(settings_keys::kGetLevel));
  EXPECT_EQ(storeFlushes(), 0);
  // The board still runs.
  advance(1.1);
  EXPECT_TRUE(current()->board().stars[0]->isVisible());
}

TEST_P(CaseClose, FullScoreEarnsFiveStarsFiveHintsAndBothRewards) {
  VerdictScene* scene = startInOrder(100);
  tapSecondNext();
  // The counter gains ten points a second, so 100 is reached at 10.0 s and the extra 0.2 s leaves
  // room for the last step.
  advance(10.2);
  // The map replaces the scene only after the fade, so the scene is still there.
  ASSERT_TRUE(ctx().director().isInTransition() || current() == scene);
  EXPECT_EQ(scene->counter(), 100);
  EXPECT_EQ(scene->board().finalScore->string(), "100");
  for (engine::Sprite* s : scene->board().stars) EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(state().star, 5);
  // The five hints come from the upper tiers: one with star three, one with star four and three
  // with star five.
  EXPECT_EQ(state().HINTS, kHintsAtLoad + 5);
  EXPECT_EQ(storeFileValues().value("Get Hint", -1), kHintsAtLoad + 5);
  EXPECT_EQ(state().Set_reword_1, 1);
  EXPECT_EQ(state().Set_reword_2, 1);
  EXPECT_EQ(storeFileValues().value("get_Rewords", -1), state().getRewords_2);
  EXPECT_FALSE(scene->board().reward2->isVisible());
  EXPECT_TRUE(scene->board().reward3->isVisible());
  EXPECT_FALSE(scene->isTouchEnabled());
  // Another second would take the counter to 110 if it did not stop at the score.
  advance(1.0);
  EXPECT_EQ(scene->counter(), 100) << "the count stops at the score";
}

TEST_P(CaseClose, FadesBackToTheCaseMap) {
  VerdictScene* scene = startInOrder();
  tapSecondNext();
  const float delay = scene->table().mapDelaySeconds;
  const float fade = scene->table().mapFadeSeconds;
  EXPECT_FLOAT_EQ(delay, GetParam() >= 6 && GetParam() <= 10 ? 10.0f : 7.0f);
  EXPECT_FLOAT_EQ(fade, GetParam() == 1 ? 15.0f : 10.0f);
  // The checks sit close around each change. With a delay of 7 s and a fade of 10 s they fall at
  // 6.8 s (no fade yet), 7.2 s (fading), 16.7 s (still fading) and 17.7 s (map alone).
  advance(delay - 0.2);
  EXPECT_FALSE(ctx().director().isInTransition());
  advance(0.4);
  EXPECT_TRUE(ctx().director().isInTransition());
  advance(fade - 0.5);
  EXPECT_TRUE(ctx().director().isInTransition()) << "still fading";
  advance(1.0);
  EXPECT_FALSE(ctx().director().isInTransition());
  EXPECT_EQ(runningName(), "Map_View");
}

INSTANTIATE_TEST_SUITE_P(All, CaseClose, ::testing::Range(1, 13), caseName);

class CountUp : public VerdictTest {
 protected:
  // The score goes in before startCase because the final score label is filled when the scene is
  // built. The returned scene has just been tapped, so times in the tests count from the close.
  VerdictScene* closeCaseTwoWith(int scoreCarried) {
    state().score = scoreCarried;
    VerdictScene* scene = startCase(2);
    reachCaseClose();
    tap(verdict::kNextPoint);
    return scene;
  }
  int starsShown(const VerdictScene& scene) {
    int shown = 0;
    for (engine::Sprite* s : scene.board().stars) shown += s->isVisible() ? 1 : 0;
    return shown;
  }
};

TEST_F(CountUp, StarsFollowTheTiersHalfASecondLate) {
  VerdictScene* scene = closeCaseTwoWith(100);
  struct Moment {
    double at;  // seconds after the tap
    int stars;
  };
  double now = 0;
  // Each pair of moments lies on either side of a star. For star three the counter reaches 50 at
  // 5.0 s and the star follows at 5.5 s, so 5.4 s still shows two stars and 5.6 s shows three.
  for (Moment m :
       {Moment{0.9, 0}, {1.1, 1}, {3.4, 1}, {3.6, 2}, {5.4, 2}, {5.6, 3}, {7.6, 4}, {9.6, 5}}) {
    advance(m.at - now);
    now = m.at;
    EXPECT_EQ(starsShown(*scene), m.stars) << "at " << m.at << " s";
  }
}

TEST_F(CountUp, TouchGoesOffWithTheFirstStar) {
  VerdictScene* scene = closeCaseTwoWith(100);
  advance(0.9);
  EXPECT_TRUE(scene->isTouchEnabled());
  advance(0.2);
  EXPECT_FALSE(scene->isTouchEnabled());
}

TEST_F(CountUp, HintWritesOfStarsThreeAndFourWaitForTheFlushOfStarFive) {
  VerdictScene* scene = closeCaseTwoWith(100);
  advance(7.2);  // counter past 70, star 4 not yet shown
  EXPECT_EQ(scene->counter(), 72);
  EXPECT_EQ(state().HINTS, kHintsAtLoad + 2);
  // The store already holds both hints in memory; only the file, checked next, lags behind by one.
  EXPECT_EQ(ctx().store().getInt("Get Hint"), kHintsAtLoad + 2);
  // Star 3's reward flush at 5.5 s carried the first +1; the second waits.
  EXPECT_EQ(storeFileValues().value("Get Hint", -1), kHintsAtLoad + 1);
  // Brings the time to 9.2 s and the counter to 92, where the three hints of the last tier have
  // been added and flushed together with the one that was waiting.
  advance(2.0);
  EXPECT_EQ(storeFileValues().value("Get Hint", -1), kHintsAtLoad + 5);
}

TEST_F(CountUp, ScoreBetweenTiersStopsThere) {
  struct Row {
    int score;
    int stars;
    int hints;
    int rewardFlags;
  };
  // 49 and 50 lie on either side of the third tier, the first to give a hint and a reward flag. 95
  // shows that the top tier needs less than a full score, and 5 is enough for one star.
  for (Row row : {Row{49, 2, 0, 0}, Row{50, 3, 1, 1}, Row{95, 5, 5, 2}, Row{5, 1, 0, 0}}) {
    // Hints and reward flags of the row before would otherwise add to this row's numbers.
    state() = app::GameState{};
    VerdictScene* scene = closeCaseTwoWith(row.score);
    // Long enough for a score of 95 to be counted by 9.5 s, yet short of 17 s, when the fade ends
    // and the scene is replaced.
    advance(11.0);
    ASSERT_TRUE(ctx().director().isInTransition()) << "case 2 fades for 10 s from 7 s on";
    EXPECT_EQ(scene->counter(), row.score) << row.score;
    EXPECT_EQ(scene->board().finalScore->string(), std::to_string(row.score));
    EXPECT_EQ(starsShown(*scene), row.stars) << row.score;
    EXPECT_EQ(state().HINTS, kHintsAtLoad + row.hints) << row.score;
    EXPECT_EQ(state().Set_reword_1 + state().Set_reword_2, row.rewardFlags) << row.score;
    // Ends the fade that is still running, so that the next row starts from a plain scene.
    runScene(engine::Scene::create("empty"));
    frame();
  }
}

TEST_F(CountUp, ScoreOfZeroOrLessShowsAsItIsAndEarnsNothing) {
  for (int carried : {0, -15}) {
    state() = app::GameState{};
    VerdictScene* scene = closeCaseTwoWith(carried);
    // Just before the fade starts at 7 s, when a positive score would have counted well up.
    advance(6.9);
    EXPECT_EQ(scene->counter(), 0) << carried;
    EXPECT_EQ(scene->board().finalScore->string(), std::to_string(carried));
    EXPECT_EQ(starsShown(*scene), 0);
    EXPECT_EQ(state().HINTS, kHintsAtLoad);
    EXPECT_EQ(state().Set_reword_1, 0);
    // With a positive score the first star switches touch off. No star comes here, so touch has to
    // go off without one.
    EXPECT_FALSE(scene->isTouchEnabled()) << "no second close over the board";
    advance(11.0);
    EXPECT_EQ(runningName(), "Map_View") << "the way home still runs";
  }
}

TEST_F(CountUp, LeavingByHomeBeforeTheBoardKeepsTheRewardFlagsDown) {
  // Raised beforehand, so the zero at the end shows that the flag was really lowered and not
  // merely left alone.
  state().Set_reword_1 = 1;
  startCase(4);
  reachArrest();
  tap(kit::kPauseButtonPoint);
  tap(designPosition(*current()->pausePopup.homeItem()));
  advance(3.0);
  EXPECT_EQ(state().Set_reword_1, 0);
  EXPECT_EQ(state().Set_reword_2, 0);
}

}  // namespace
}  // namespace verdict_test
