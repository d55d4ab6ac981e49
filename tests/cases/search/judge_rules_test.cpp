// The judge on its own, with the rules the second scenes set differently: the zero-overlay rule,
// the click before a hint, the log prefix and the shared right count. The scenes' tests cover the
// first scenes' rules through real play.

#include <algorithm>
#include <string>
#include <vector>

#include "cases/object_search/search_judge.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "tests/harness/game_test.h"

namespace {

class RecordingHooks : public search::JudgeHooks {
 public:
  std::vector<std::string> calls;
  void showZeroOverlay() override { calls.push_back("zero"); }
  void playClick() override { calls.push_back("click"); }
  void hintPressed() override { calls.push_back("hint"); }
  void pausePressed() override { calls.push_back("pause"); }
  void rewardFind() override { calls.push_back("reward"); }
  void chargeMiss() override { calls.push_back("miss"); }
  void searchWon() override { calls.push_back("won"); }
};

// Five slots of 100 x 100 objects side by side along y 300 (first tier) and y 450 (follow-up), a
// hint button straddling the band's lower edge and a pause button below it.
class JudgeRules : public harness::GameTest {
 protected:
  void build(search::JudgeRules rules, int* shared = nullptr) {
    ctx();
    auto scene = engine::Scene::create("JudgeRules");
    layer_ = scene->addChild(std::make_unique<engine::Layer>());
    runScene(std::move(scene));
    frame();
    chains_ = std::make_unique<search::ChainModel>(shared);
    judge_ = std::make_unique<search::SearchJudge>(rules, *chains_, hitMark_, score_, hooks_);
    search::JudgeBoard board;
    for (int slot = 0; slot < search::kSlots; ++slot) {
      const float x = 100.0f + 200.0f * static_cast<float>(slot);
      board.slots[static_cast<std::size_t>(slot)] = {box(x, 300), box(x, 30), box(x, 450),
                                                     box(x, 30)};
    }
    board.hintButton = box(900, 80);  // reaches up to y 130, into the band
    board.pauseButton = box(60, 30);
    judge_->setBoard(board);
  }

  engine::Sprite* box(float x, float y) {
    // Any picture of the pack will do: it is scaled to a 100 x 100 box.
    auto* sprite = layer_->addChild(engine::Sprite::create("Box.png"));
    sprite->setScaleX(100 / sprite->contentSize().width);
    sprite->setScaleY(100 / sprite->contentSize().height);
    sprite->setPosition(x, y);
    return sprite;
  }

  engine::Layer* layer_ = nullptr;
  std::unique_ptr<search::ChainModel> chains_;
  std::unique_ptr<search::SearchJudge> judge_;
  RecordingHooks hooks_;
  int hitMark_ = 0;
  int score_ = 0;
};

TEST_F(JudgeRules, AtMostZeroShowsTheOverlayForEveryScoreBelowOne) {
  search::JudgeRules rules;
  rules.zeroRule = search::ZeroRule::AtMostZero;
  build(rules);
  for (int s : {-5, -15, 0, 5}) {
    hooks_.calls.clear();
    score_ = s;
    judge_->judge({500, 700});  // outside the band
    EXPECT_EQ(hooks_.calls,
              (s <= 0 ? std::vector<std::string>{"zero"} : std::vector<std::string>{}))
        << "score " << s;
  }
}

TEST_F(JudgeRules, ZeroOrMinusTenLeavesOtherNegativeScoresAlone) {
  build({});
  for (int s : {-5, -15, 5}) {
    hooks_.calls.clear();
    score_ = s;
    judge_->judge({500, 700});
    EXPECT_TRUE(hooks_.calls.empty()) << "score " << s;
  }
  score_ = -10;
  judge_->judge({500, 700});
  EXPECT_EQ(hooks_.calls, std::vector<std::string>{"zero"});
}

TEST_F(JudgeRules, ButtonsComeFirstAndAButtonInsideTheBandIsJudgedToo) {
  search::JudgeRules rules;
  rules.clickBeforeHint = true;
  build(rules);
  score_ = 5;
  judge_->judge({900, 120});  // the part of the hint button above y 90
  EXPECT_EQ(hooks_.calls, (std::vector<std::string>{"click", "hint", "miss"}));
  hooks_.calls.clear();
  judge_->judge({900, 50});  // below the band: no miss
  EXPECT_EQ(hooks_.calls, (std::vector<std::string>{"click", "hint"}));
  hooks_.calls.clear();
  judge_->judge({60, 30});
  EXPECT_EQ(hooks_.calls, std::vector<std::string>{"pause"});
}

TEST_F(JudgeRules, SharedRightCountFollowsTheFindsAndTheHitMarkIsClearedAfterEachTouch) {
  int shared = 99;
  search::JudgeRules rules;
  rules.rightCountLog = "right count is===";
  build(rules, &shared);
  chains_->reset();
  EXPECT_EQ(shared, 0);
  score_ = 5;
  judge_->judge({100, 300});
  EXPECT_EQ(shared, 1);
  EXPECT_EQ(hitMark_, 0);
  EXPECT_TRUE(logged("right count is===1"));
  EXPECT_EQ(hooks_.calls, std::vector<std::string>{"reward"});
  // Someone else zeroing the shared count does not skew this search's own count.
  shared = 0;
  judge_->judge({300, 300});
  EXPECT_EQ(chains_->rightCount(), 2);
  EXPECT_EQ(shared, 2);
}

TEST_F(JudgeRules, WinIsReportedOnceAtTheTenthFind) {
  build({});
  score_ = 5;
  for (int slot = 0; slot < search::kSlots; ++slot) {
    const float x = 100.0f + 200.0f * static_cast<float>(slot);
    judge_->judge({x, 300});
    advance(0.7);
    judge_->judge({x, 450});
    advance(0.7);
  }
  EXPECT_EQ(chains_->rightCount(), 10);
  EXPECT_EQ(std::count(hooks_.calls.begin(), hooks_.calls.end(), "won"), 1);
  EXPECT_EQ(hooks_.calls.back(), "won");
  EXPECT_EQ(std::count(hooks_.calls.begin(), hooks_.calls.end(), "miss"), 0);
}

TEST_F(JudgeRules, AboveNineWinsAtTheSameFind) {
  search::JudgeRules rules;
  rules.winRule = search::WinRule::RightCountAboveNine;
  build(rules);
  score_ = 5;
  for (int slot = 0; slot < search::kSlots; ++slot) {
    const float x = 100.0f + 200.0f * static_cast<float>(slot);
    judge_->judge({x, 300});
    judge_->judge({x, 450});
  }
  EXPECT_EQ(std::count(hooks_.calls.begin(), hooks_.calls.end(), "won"), 1);
}

TEST_F(JudgeRules, OneTouchOnAFirstTierObjectThatCoversItsFollowUpFindsBothAndHidesTheIcon) {
  build({});
  search::JudgeBoard board = judge_->board();
  board.slots[0].followObject = box(100, 300);  // right under the first-tier object
  judge_->setBoard(board);
  score_ = 5;
  judge_->judge({100, 300});
  EXPECT_EQ(chains_->rightCount(), 2);
  EXPECT_FALSE(chains_->isUnlocked(0));
  EXPECT_EQ(hooks_.calls, (std::vector<std::string>{"reward", "reward"}));
  advance(0.85);
  // The grow and the shrink started together; the shrink, started last, wins.
  EXPECT_FLOAT_EQ(board.slots[0].followIcon->scaleX(), 0);
  EXPECT_FLOAT_EQ(board.slots[0].firstIcon->scaleX(), 0);
}

}  // namespace
