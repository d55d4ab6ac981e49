#include <array>

#include "cases/verdict/minigames/mini_game_tables.h"

namespace verdict {
namespace {

constexpr JigsawPiece kCase1Pieces[] = {
    {"Puzzle_1_1.png", {157, 483}, {519, 435}, {468, 443}},
    {"Puzzle_1_2.png", {99, 255}, {377, 413}, {379, 402}},
    {"Puzzle_1_3.png", {273, 173}, {452, 273}, {452, 289}},
    {"Puzzle_1_4.png", {890, 475}, {664, 419}, {667, 430}},
    {"Puzzle_1_5.png", {824, 223}, {587, 281}, {590, 308}},
};

constexpr JigsawPiece kCase5Pieces[] = {
    {"phase_5_Part_1.png", {157, 483}, {701, 391}, {733, 383}},
    {"phase_5_Part_2.png", {99, 255}, {534, 391}, {542, 385}},
    {"phase_5_Part_3.png", {273, 173}, {384, 390}, {398, 386}},
    {"phase_5_Part_4.png", {890, 475}, {230, 389}, {246, 379}},
};

constexpr JigsawPiece kCase9Pieces[] = {
    {"Puzzle_9_1.png", {157, 483}, {549, 541}, {562, 537}},
    {"Puzzle_9_2.png", {99, 255}, {485, 524}, {487, 537}},
    {"Puzzle_9_3.png", {273, 173}, {429, 498}, {432, 510}},
    {"Puzzle_9_4.png", {890, 475}, {486, 442}, {486, 406}},
    {"Puzzle_9_5.png", {824, 223}, {555, 454}, {569, 445}},
    {"Puzzle_9_6.png", {775, 350}, {541, 269}, {545, 257}},
};

constexpr std::array kJigsaws{
    JigsawTable{.caseNumber = 1, .pieces = kCase1Pieces},
    JigsawTable{.caseNumber = 5, .pieces = kCase5Pieces},
    JigsawTable{.caseNumber = 9, .pieces = kCase9Pieces, .pieceZ = 2},
};

}  // namespace

const JigsawTable* jigsawTable(int caseNumber) {
  return findCaseTable(std::span<const JigsawTable>(kJigsaws), caseNumber);
}

}  // namespace verdict
