#pragma once

// The target jigsaw of cases 1, 5 and 9: pieces wait at home points near the screen's edges and
// are dragged onto a window-centred outline. A release judges every piece against its own hidden
// target dot: a piece whose box overlaps its dot turns transparent (placed for good) and its placed
// copy shows on the outline; every other piece glides home. Once every piece is placed the first
// Next button comes; case 5 then swaps the outline for the assembled belt.

#include <vector>

#include "cases/verdict/mini_game.h"
#include "cases/verdict/minigames/mini_game_tables.h"
#include "platform/engine/sprite.h"

namespace verdict {

inline constexpr float kJigsawGlideHomeSeconds = 0.5f;

class TargetJigsaw : public MiniGame {
 public:
  TargetJigsaw(const JigsawTable& table, MiniGameHost& host);

  void buildCentre() override;
  void buildPieces() override;
  void lastInTouch() override;
  void touchMoved() override;
  void touchEnded() override;
  void parkForLineUp() override;

  // For tests: the nodes by index (0-based) and the selected piece (1-based, 0 for none).
  engine::Sprite* outline() const { return outline_; }
  engine::Sprite* assembled() const { return assembled_; }
  const std::vector<engine::Sprite*>& pieces() const { return pieces_; }
  const std::vector<engine::Sprite*>& targetDots() const { return dots_; }
  const std::vector<engine::Sprite*>& placedCopies() const { return copies_; }
  int selectedPiece() const { return selected_; }
  // A piece counts as placed while it is fully transparent; nothing ever makes it opaque again.
  bool isPlaced(std::size_t index) const { return pieces_[index]->opacity() == 0; }
  bool allPlaced() const;

 private:
  void judgeDrop(std::size_t index);
  void complete();

  const JigsawTable& table_;
  MiniGameHost& host_;
  engine::Sprite* outline_ = nullptr;
  engine::Sprite* assembled_ = nullptr;  // case 5 only
  std::vector<engine::Sprite*> pieces_;
  std::vector<engine::Sprite*> dots_;
  std::vector<engine::Sprite*> copies_;
  int selected_ = 0;
};

}  // namespace verdict
