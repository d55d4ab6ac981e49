#pragma once

// Plays a third scene's evidence mini-game to its end the way a player does, so that playthrough
// tests reach the line-up without reaching into the family.

#include <cmath>
#include <optional>

#include "cases/verdict/minigames/assembly_puzzle.h"
#include "cases/verdict/minigames/fingerprint_scan.h"
#include "cases/verdict/minigames/mini_game_tables.h"
#include "cases/verdict/minigames/target_jigsaw.h"
#include "cases/verdict/verdict_scene.h"
#include "tests/cases/verdict/free_point.h"
#include "tests/harness/game_test.h"

namespace verdict_test {

// A little past each timed step, so the step has surely run.
inline constexpr double kSettleSeconds = 0.1;

// A design point on piece `index` of an assembly puzzle that no higher piece covers (the highest
// piece under a touch is the one picked up).
inline std::optional<engine::Point> uncoveredPointOn(const VerdictScene& scene,
                                                     const verdict::AssemblyPuzzle& puzzle,
                                                     int index, int pieceCount) {
  return freeDesignPointIn(scene, puzzle.piece(index)->boundingBox(), 0.1f, [&](engine::Point p) {
    for (int higher = index + 1; higher <= pieceCount; ++higher) {
      if (puzzle.piece(higher)->boundingBox().contains(p)) return false;
    }
    return true;
  });
}

// Adds to a test fixture the player's way through the running third scene's mini-game.
template <class Fixture>
class SolvesMiniGames : public Fixture {
 protected:
  // Solves the mini-game and waits until the first Next button stands at its point. False when the
  // mini-game could not be played to its end.
  bool solveMiniGame(VerdictScene& scene) {
    const int n = scene.table().caseNumber;
    switch (scene.table().miniGame.kind) {
      case verdict::MiniGameKind::FingerprintScan:
        this->advance(verdict::kScanSeconds + kSettleSeconds);
        break;
      case verdict::MiniGameKind::TargetJigsaw: {
        const verdict::JigsawTable* table = verdict::jigsawTable(n);
        if (!table) return false;
        for (const verdict::JigsawPiece& piece : table->pieces) {
          this->drag(piece.home.x, piece.home.y, piece.target.x, piece.target.y);
          this->advance(verdict::kJigsawGlideHomeSeconds + kSettleSeconds);
        }
        break;
      }
      case verdict::MiniGameKind::AssemblyPuzzle: {
        auto* puzzle = dynamic_cast<verdict::AssemblyPuzzle*>(scene.miniGame());
        const verdict::AssemblyTable* table = verdict::assemblyTable(n);
        if (!puzzle || !table) return false;
        engine::Point point = verdict::kCentrePoint;
        if (table->solve == verdict::SolveRule::PieceSelected) {
          const auto onPiece = uncoveredPointOn(scene, *puzzle, table->solvingPiece,
                                                static_cast<int>(table->pieces.size()));
          if (!onPiece) return false;
          point = *onPiece;
        }
        this->tap(point);
        this->advance(verdict::kAssemblyNextDelaySeconds + kSettleSeconds);
        break;
      }
    }
    const engine::Point next = scene.lineUp().firstNext->position();
    const engine::Point expected = scene.at(verdict::kNextPoint);
    return std::abs(next.x - expected.x) < 0.01f && std::abs(next.y - expected.y) < 0.01f;
  }
};

}  // namespace verdict_test
