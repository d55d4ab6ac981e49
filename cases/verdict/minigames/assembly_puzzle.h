#pragma once

// The assembly puzzle of cases 3 and 7: loose pieces lie over and around a centre object and can be
// picked up and dragged. It is solved on a touch end once the first touch has armed it (the centre
// object's box meets the object rectangle): in case 3 by any touch that ends on the centre object,
// in case 7 by any touch end while piece 1 is the selected piece, even after a plain tap on it.
// The solve doubles the centre object, hides the pieces and brings the first Next button 0.5 s
// later. Where the pieces lie never matters.

#include <memory>
#include <vector>

#include "cases/verdict/mini_game.h"
#include "cases/verdict/minigames/mini_game_tables.h"
#include "platform/engine/sprite.h"

namespace verdict {

inline constexpr float kAssemblyNextDelaySeconds = 0.5f;
inline constexpr float kSolvedCentreScale = 2.0f;

class AssemblyPuzzle : public MiniGame {
 public:
  AssemblyPuzzle(const AssemblyTable& table, MiniGameHost& host);
  ~AssemblyPuzzle() override;

  void buildCentre() override;
  void afterClues() override;
  void touchMoved() override;
  void touchEnded() override;
  void nextScreen() override;
  void parkForLineUp() override;

  // For tests.
  engine::Sprite* centre() const { return centre_; }
  // Piece i (1-based); a never-added piece is not in the scene.
  engine::Sprite* piece(int index) const { return pieces_.at(static_cast<std::size_t>(index - 1)); }
  int selectedPiece() const { return selected_; }
  bool armed() const { return armed_; }
  // The object rectangle in window points: origin (500, 300), 100 x 100 on a 1024 x 768 window.
  engine::Rect objectRect() const;

 private:
  void objectTest();
  void select();
  bool solveTestHolds() const;
  void solve();

  const AssemblyTable& table_;
  MiniGameHost& host_;
  engine::Sprite* centre_ = nullptr;
  std::vector<engine::Sprite*> pieces_;  // by index - 1, in the scene or kept aside below
  std::vector<std::unique_ptr<engine::Sprite>> keptAside_;  // never-added pieces
  int selected_ = 0;                                        // never set back to 0
  bool armed_ = false;                                      // set once, never cleared
};

}  // namespace verdict
