#pragma once

// Per-case data of the three evidence mini-games. Each design is written once (target_jigsaw,
// fingerprint_scan, assembly_puzzle); what differs between its cases lives in these tables, filled
// in jigsaw_tables.cpp, scan_tables.cpp and assembly_tables.cpp. The outline, scan object, centre
// object and case 5's assembled picture come from the family's MiniGameFrame, so each picture name
// is written in one place only.

#include <optional>
#include <span>
#include <string_view>

#include "kit/design_space.h"
#include "platform/geometry/geometry.h"

namespace verdict {

// Target jigsaw (cases 1, 5, 9) -------------------------------------------------------------------

// Piece i, target dot i and placed copy i share their index; the piece and its copy show the same
// picture.
struct JigsawPiece {
  std::string_view picture{};
  engine::Point home{};    // where the piece waits and glides back to
  engine::Point target{};  // its target dot, judged by box overlap on every release
  engine::Point copy{};    // where its placed copy shows on the outline
};

struct JigsawTable {
  int caseNumber = 0;
  std::span<const JigsawPiece> pieces{};
  int pieceZ = 0;  // pieces and placed copies (2 in case 9, so they pass over the HUD)
};

// Scan (cases 2, 4, 6, 8, 10, 11, 12) -------------------------------------------------------------

struct ScanTable {
  int caseNumber = 0;
  std::string_view printPicture{};  // the print on the scan screen
  bool clickAtEnd = false;          // cases 6, 8 and 10 click when the scan is done
};

// Assembly puzzle (cases 3, 7) --------------------------------------------------------------------

enum class PieceRole : unsigned char {
  Selectable,  // can be picked up and dragged
  Fixed,       // drawn, hidden with the others at the solve, never picked up
  NeverAdded,  // loaded at scale 0 and kept out of the scene (case 3's pieces 8 and 11)
};

struct AssemblyPiece {
  std::string_view picture{};
  engine::Point point{};
  int z = 0;
  PieceRole role = PieceRole::Selectable;
};

enum class SolveRule : unsigned char {
  TouchEndsOnCentre,  // case 3: any touch that ends on the centre object
  PieceSelected,      // case 7: a touch end while `solvingPiece` is the selected piece
};

struct AssemblyTable {
  int caseNumber = 0;
  std::span<const AssemblyPiece> pieces{};  // piece i at [i - 1]
  std::span<const int> addOrder{};          // piece indices in the order they are built
  SolveRule solve = SolveRule::PieceSelected;
  int solvingPiece = 0;                   // PieceSelected only
  std::optional<int> raiseSelectedToZ{};  // case 3 lifts a picked piece over the others
  bool tagPieces = false;                 // case 7 tags piece i with i
  bool logHiddenPieces = false;           // case 7 logs each piece it hides at the solve
  bool centreStaysForLineUp = false;      // case 3's solved receipt stays over the line-up
};

// The table of a case, or nullptr when the case plays another mini-game.
const JigsawTable* jigsawTable(int caseNumber);
const ScanTable* scanTable(int caseNumber);
const AssemblyTable* assemblyTable(int caseNumber);

// The row of `caseNumber` in a family's list of tables, or nullptr.
template <class Table>
const Table* findCaseTable(std::span<const Table> tables, int caseNumber) {
  for (const Table& table : tables) {
    if (table.caseNumber == caseNumber) return &table;
  }
  return nullptr;
}

// Shared constants --------------------------------------------------------------------------------

// The mini-games park their nodes at the park point taken as a window point (not converted from
// the design space).
inline constexpr engine::Point kMiniGameParkPoint = kit::kParkPoint;
// Where the mini-games' centre pictures sit.
inline constexpr engine::Point kCentrePoint = kit::kDesignCentre;

}  // namespace verdict
