// Binds a case to the design of its evidence mini-game and the design's table of that case.

#include <cstdio>

#include "cases/verdict/mini_game.h"
#include "cases/verdict/minigames/assembly_puzzle.h"
#include "cases/verdict/minigames/fingerprint_scan.h"
#include "cases/verdict/minigames/target_jigsaw.h"

namespace verdict {
namespace {

const char* kindName(MiniGameKind kind) {
  switch (kind) {
    case MiniGameKind::TargetJigsaw:
      return "target jigsaw";
    case MiniGameKind::FingerprintScan:
      return "fingerprint scan";
    case MiniGameKind::AssemblyPuzzle:
      return "assembly puzzle";
  }
  return "unknown mini-game";
}

template <class Game, class Table>
std::unique_ptr<MiniGame> bind(const Table* table, MiniGameHost& host) {
  if (!table) return nullptr;
  return std::make_unique<Game>(*table, host);
}

}  // namespace

std::unique_ptr<MiniGame> makeMiniGame(int caseNumber, MiniGameHost& host) {
  const MiniGameKind kind = host.frame().kind;
  std::unique_ptr<MiniGame> game;
  switch (kind) {
    case MiniGameKind::TargetJigsaw:
      game = bind<TargetJigsaw>(jigsawTable(caseNumber), host);
      break;
    case MiniGameKind::FingerprintScan:
      game = bind<FingerprintScan>(scanTable(caseNumber), host);
      break;
    case MiniGameKind::AssemblyPuzzle:
      game = bind<AssemblyPuzzle>(assemblyTable(caseNumber), host);
      break;
  }
  if (!game) {
    std::fprintf(stderr, "makeMiniGame: case %d has no %s; the scene shows none\n", caseNumber,
                 kindName(kind));
  }
  return game;
}

}  // namespace verdict
