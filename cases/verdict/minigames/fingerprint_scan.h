#pragma once

// The fingerprint scan of cases 2, 4, 6, 8, 10, 11 and 12. It asks nothing of the player: the
// evidence pulses on its stand while a white bar sweeps the scan screen, and 5.0 s after creation
// (the scene's NextScreen) the done mark shows, the bar rests and the first Next button comes.

#include <array>

#include "cases/verdict/mini_game.h"
#include "cases/verdict/minigames/mini_game_tables.h"
#include "platform/engine/sprite.h"

namespace verdict {

inline constexpr float kScanSeconds = 5.0f;

class FingerprintScan : public MiniGame {
 public:
  // The scan's nodes in build (and draw) order.
  enum Part : std::size_t {
    Outline,
    Panel,
    Screen,
    Print,
    PrintSet,
    DoneMark,
    Stand,
    Object,
    Bar,
    PartCount
  };

  FingerprintScan(const ScanTable& table, MiniGameHost& host);

  void buildCentre() override;
  void nextScreen() override;
  void parkForLineUp() override;

  engine::Sprite* node(Part which) const { return nodes_[which]; }

 private:
  void startPulse();
  void startSweep();

  const ScanTable& table_;
  MiniGameHost& host_;
  std::array<engine::Sprite*, PartCount> nodes_{};
};

}  // namespace verdict
