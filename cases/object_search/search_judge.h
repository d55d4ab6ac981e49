#pragma once

// The touch judge of a search: hint and pause buttons, then inside the play band the finds along
// the five chains, the miss penalty and the win. The first and the second scenes run the same
// judge; what differs between them and between cases is in JudgeRules, and what the judge sets off
// (rewards, the pause popup, the evidence popup) goes through JudgeHooks, so the judge itself never
// changes.

#include <array>
#include <string>

#include "cases/object_search/chain_model.h"
#include "cases/object_search/search_table.h"
#include "kit/design_space.h"
#include "platform/geometry/geometry.h"

namespace engine {
class Node;
}

namespace search {

struct JudgeRules {
  ZeroRule zeroRule = ZeroRule::ZeroOrMinusTen;
  WinRule winRule = WinRule::RightCountIsTen;
  bool clickBeforeHint = false;                   // click, then spend the hint
  std::string rightCountLog = "right count is ";  // logged with the count appended
};

// The scene operations the judge calls, in the order they can happen within one touch.
class JudgeHooks {
 public:
  virtual ~JudgeHooks() = default;
  virtual void showZeroOverlay() = 0;  // overlay visible, score label hidden, score 0
  virtual void playClick() = 0;        // "other button.mp3" once
  virtual void hintPressed() = 0;      // spend a hint
  virtual void pausePressed() = 0;     // the pause sequence with its popup
  virtual void rewardFind() = 0;       // find reward (+10)
  virtual void chargeMiss() = 0;       // miss penalty and its float
  virtual void searchWon() = 0;        // right count reached ten
};

// What a judge looks at: the window's design space for the play band and the find pop, the two
// bottom-bar buttons, and the chain sprites in slot order.
struct JudgeBoard {
  kit::DesignSpace space{};
  const engine::Node* hintButton = nullptr;
  const engine::Node* pauseButton = nullptr;
  std::array<ChainSprites, kSlots> slots{};
};

class SearchJudge {
 public:
  // `hitMarkStore` is the game state's `negativecount`; it is 0 whenever no touch is being judged.
  SearchJudge(JudgeRules rules, ChainModel& chains, int& hitMarkStore, int& scoreStore,
              JudgeHooks& hooks)
      : rules_(std::move(rules)),
        chains_(chains),
        hitMark_(hitMarkStore),
        score_(scoreStore),
        hooks_(hooks) {}

  void setBoard(const JudgeBoard& board) { board_ = board; }
  const JudgeBoard& board() const { return board_; }

  // One touch began at `touch` (window coordinates).
  void judge(engine::Point touch);

 private:
  bool zeroRuleHolds() const;
  bool findable(const engine::Node* object, engine::Point touch) const;
  void playFindPop(engine::Node& object) const;
  void firstTierBlock(int slot, engine::Point touch);
  void followUpBlock(int slot, engine::Point touch);
  bool won() const;

  JudgeRules rules_;
  ChainModel& chains_;
  int& hitMark_;
  int& score_;
  JudgeHooks& hooks_;
  JudgeBoard board_;
};

}  // namespace search
