#pragma once

// Data of one case's third scene. The verdict family builds and runs every third scene from one of
// these; what differs between cases lives here, not in code. Tables are aggregates filled with
// designated initializers in cases/verdict/tables/case_N_3.cpp; `verdictTable(n)` maps 1..12 onto
// them.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "cases/verdict/mini_game.h"
#include "kit/kit_config.h"

namespace verdict {

enum class Side : unsigned char { Left, Right };

// Where the wrong panel's button leads: the case's second scene, or a fresh copy of this scene.
enum class Retry : unsigned char { SecondScene, SameScene };

// The two copies of the reward total (getRewords_1, getRewords_2).
enum class Copy : unsigned char { None, First, Second };

// One step of the reward ladder: when `test` holds `equals` (always when test is None), `target`
// becomes `value`. Steps run in order and each sees the writes of the ones before. A step that
// only raises leaves a target at or above `value` as it is, so a replay never costs rewards.
struct RewardStep {
  Copy test = Copy::None;
  int equals = 0;
  Copy target = Copy::First;
  int value = 0;
  bool onlyRaises = false;
};

// One rung (star 3 or star 5): its steps and how it logs the stored total.
struct RewardRung {
  std::span<const RewardStep> steps{};
  std::string_view log{};  // "getRewords_1=%d", "getRewords_2=%d" or "getRewords=%d"
  bool logAgainAfterFlush = false;
};

struct VerdictTable {
  int caseNumber = 0;  // 1..12
  MiniGameFrame miniGame{};

  // Line-up.
  std::string_view leftSuspect{};
  std::string_view rightSuspect{};
  Side culprit = Side::Left;
  std::array<std::string_view, 3> clues{};
  float clue2Scale = 1.0f;  // times the design scale (0.9 in cases 11 and 12)
  bool beltIcon = false;    // case 5's "Belt_img_icon.png" shown with the line-up
  Retry retry = Retry::SecondScene;
  // The case whose Complete_Level_N flag the arrest and the creation write (0: none).
  int completionCase = 0;
  bool resetsRightCount = false;  // cases 1 and 9 set rightcount back to 0 at creation

  // Z values.
  int hudZ = 0;     // HUD nodes (10 in cases 3 and 7)
  int clueZ = 0;    // clue pictures and ticks (10 in cases 3 and 7)
  int jailZ = 0;    // 9 in cases 3 and 7
  int nextZ = 150;  // both Next buttons (15 in cases 1 and 2)
  kit::PausePopupZ pauseZ{};
  kit::PopupClicks popupClicks{};

  // Sounds and moves that some cases leave out.
  bool adHooks = true;  // wrong panel button, second Next, pause (not in cases 11 and 12)
  bool clickOnCorrectArrest = true;
  bool moveOnCorrectArrest = true;  // case 1 puts the culprit in the centre at once
  bool clickOnWrongArrest = true;
  bool firstNextHidesAndClicks = true;  // case 1's first Next stays visible and silent
  bool wrongArrestParksFirstNext = true;

  // Case close.
  bool secondClickAfterUnlock = false;
  float mapDelaySeconds = 7;
  float mapFadeSeconds = 10;
  bool share = false;
  RewardRung star3{};
  RewardRung star5{};
};

// The table of case 1..12; other numbers get a message on stderr and case 7's table.
const VerdictTable& verdictTable(int caseNumber);

}  // namespace verdict
