#pragma once

// The evidence mini-games of the third scenes and what the third-scene family offers them.
//
// Three designs: the target jigsaw (cases 1, 5, 9), the fingerprint scan (cases 2, 4, 6, 8, 10, 11,
// 12) and the assembly puzzle (cases 3, 7). The family (VerdictScene) builds every node outside the
// mini-game, owns the touch handlers and the member callback NextScreen, and calls the hooks below
// at fixed points. A mini-game adds its nodes to host.layer() and keeps plain pointers to them (the
// node tree owns them). It ends by calling host.placeFirstNext().
//
// Every hook defaults to nothing, so the family calls each one at its point for every design and
// a design overrides only the hooks it needs. makeMiniGame() (cases/verdict/minigames/) picks the
// design and its table for a case.

#include <memory>
#include <string_view>

class Case_Scene;

namespace verdict {

enum class MiniGameKind { TargetJigsaw, FingerprintScan, AssemblyPuzzle };

// The frame of one case's mini-game, as the family's per-case table has it.
struct MiniGameFrame {
  MiniGameKind kind = MiniGameKind::FingerprintScan;
  int pieceCount = 0;                 // jigsaw 5 / 4 / 6, assembly 15 / 6, scan 0
  std::string_view stageBackground;   // "Puzzle_Bg.png" or "inv_bg.png"; built by the family
  std::string_view centrePicture;     // outline, scan object or assembly centre object
  std::string_view assembledPicture;  // case 5's assembled belt, "" elsewhere
};

// What the family gives a mini-game.
class MiniGameHost {
 public:
  virtual ~MiniGameHost() = default;
  // The scene layer to add nodes to. Its placement helpers apply: at(), addDesignSprite() (design
  // point, design scale, z), designSpace().park(), scaleX, scaleY, and touchPoint, the window point
  // of the touch being handled (already captured when a hook runs).
  virtual Case_Scene& layer() = 0;
  // This case's row of the mini-game frame table.
  virtual const MiniGameFrame& frame() const = 0;
  // The mini-game is done: the first Next button comes to its point. Safe to call again (the
  // jigsaw and the puzzle do, on later touches); once the line-up is open it does nothing, which
  // also covers a delayed solve that falls due then.
  virtual void placeFirstNext() = 0;
  // Whether the first Next has opened the line-up. From then on a completion changes nothing.
  virtual bool lineUpOpened() const = 0;
  // Runs the scene's one-shot member callback NextScreen after `delaySeconds`, which calls
  // MiniGame::nextScreen() (the scan's 5.0 s, the puzzle's 0.5 s). Scheduling again restarts it.
  virtual void scheduleNextScreen(float delaySeconds) = 0;
  // The click "other button.mp3", once.
  virtual void playClick() = 0;
};

// The hooks a mini-game implements. VerdictScene::touchesBegan (line_up.cpp) lists where the two
// touch-began hooks run among the line-up's tests; several tests can fire on one touch.
class MiniGame {
 public:
  virtual ~MiniGame() = default;

  // Creation, over the stage and line-up backgrounds: outline (case 5: and the assembled picture),
  // the scan's nodes, animations and its NextScreen schedule, or the puzzle's centre object and
  // pieces.
  virtual void buildCentre() {}
  // Creation, after the line-up's nodes so that they draw over them: the jigsaw's pieces, target
  // dots and placed copies.
  virtual void buildPieces() {}
  // Touch began, right after the three clue tests: the puzzle's object test and piece selection.
  virtual void afterClues() {}
  // Touch began, last step, only when the touch lies inside the play band: the jigsaw's selection.
  virtual void lastInTouch() {}
  // Touch moved, after the family captured the point: the drag.
  virtual void touchMoved() {}
  // Touch ended, after the family captured and logged the point: drop test, completion or solve.
  virtual void touchEnded() {}
  // The scene's NextScreen callback fired (see MiniGameHost::scheduleNextScreen).
  virtual void nextScreen() {}
  // The first Next button opens the line-up: park this mini-game's nodes (what stays, stays).
  virtual void parkForLineUp() {}
};

// The mini-game of case `caseNumber` (1..12) bound to `host`; nullptr when there is none yet.
std::unique_ptr<MiniGame> makeMiniGame(int caseNumber, MiniGameHost& host);

}  // namespace verdict
