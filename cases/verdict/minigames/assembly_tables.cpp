#include <array>

#include "cases/verdict/minigames/mini_game_tables.h"

namespace verdict {
namespace {

using enum PieceRole;

// Both cases share the first six points.
constexpr AssemblyPiece kCase3Pieces[] = {
    {"phase_3_Puzzle_1.png", {433, 407}, 0, Selectable},
    {"phase_3_Puzzle_2.png", {596, 352}, 0, Selectable},
    {"phase_3_Puzzle_3.png", {507, 457}, 0, Selectable},
    {"phase_3_Puzzle_4.png", {538, 415}, 0, Selectable},
    {"phase_3_Puzzle_5.png", {397, 326}, 0, Selectable},
    {"phase_3_Puzzle_6.png", {435, 426}, 0, Selectable},
    {"phase_3_Puzzle_7.png", {460, 296}, 0, Selectable},
    {"phase_3_Puzzle_8.png", {642, 390}, 0, NeverAdded},
    {"phase_3_Puzzle_9.png", {455, 260}, 0, Selectable},
    {"phase_3_Puzzle_10.png", {287, 378}, 0, Selectable},
    {"phase_3_Puzzle_11.png", {582, 213}, 0, NeverAdded},
    {"phase_3_Puzzle_12.png", {478, 123}, 0, Fixed},
    {"phase_3_Puzzle_13.png", {335, 200}, 0, Fixed},
    {"phase_3_Puzzle_14.png", {672, 249}, 0, Fixed},
    {"phase_3_Puzzle_15.png", {529, 477}, 0, Fixed},
};
constexpr int kCase3Order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

constexpr AssemblyPiece kCase7Pieces[] = {
    {"phase_7_Puzzle_1.png", {433, 407}, 1, Selectable},
    {"phase_7_Puzzle_2.png", {596, 352}, 0, Selectable},
    {"phase_7_Puzzle_3.png", {507, 457}, 1, Selectable},
    {"phase_7_Puzzle_4.png", {538, 415}, 1, Selectable},
    {"phase_7_Puzzle_5.png", {397, 326}, 1, Selectable},
    {"phase_7_Puzzle_6.png", {435, 426}, 1, Selectable},
};
// Built out of index order, so piece 3 draws on top of the z-1 pieces and piece 4 lowest.
constexpr int kCase7Order[] = {4, 5, 6, 1, 2, 3};

constexpr std::array kAssemblies{
    AssemblyTable{
        .caseNumber = 3,
        .pieces = kCase3Pieces,
        .addOrder = kCase3Order,
        .solve = SolveRule::TouchEndsOnCentre,
        .raiseSelectedToZ = 2,
        .centreStaysForLineUp = true,
    },
    AssemblyTable{
        .caseNumber = 7,
        .pieces = kCase7Pieces,
        .addOrder = kCase7Order,
        .solve = SolveRule::PieceSelected,
        .solvingPiece = 1,
        .tagPieces = true,
        .logHiddenPieces = true,
    },
};

}  // namespace

const AssemblyTable* assemblyTable(int caseNumber) {
  return findCaseTable(std::span<const AssemblyTable>(kAssemblies), caseNumber);
}

}  // namespace verdict
