#include "map/open_case_look.h"

#include <array>

namespace {

// One row per `Level` 1 to 10: the arrow glides from the last case done to the next one.
struct LevelRow {
  std::optional<engine::Point> arrowSetTo;
  ArrowBob bob;
  int lastHiddenLock;
  int lastLitIcon;
  const char* log;
};

const std::array<LevelRow, 10> kLevelRows{{
    {engine::Point{757, 356}, {1.5f, {620, 420}, {620, 412}}, 2, 2, nullptr},
    {engine::Point{620, 420}, {2.0f, {436, 515}, {436, 507}}, 3, 3, nullptr},
    {engine::Point{436, 515}, {2.0f, {642, 575}, {642, 600}}, 4, 4, nullptr},
    {engine::Point{642, 575},
     {2.0f, {337, 590}, {337, 600}},
     5,
     5,
     "Get More then 10 Rewords......"},
    {engine::Point{337, 590}, {2.0f, {141, 610}, {141, 620}}, 6, 6, nullptr},
    {engine::Point{141, 610}, {2.0f, {45, 510}, {45, 520}}, 7, 7, nullptr},
    {engine::Point{45, 510},
     {2.0f, {185, 340}, {185, 350}},
     8,
     8,
     "Get More then 15 Rewords......"},
    {engine::Point{185, 340}, {2.0f, {300, 240}, {300, 250}}, 9, 9, nullptr},
    {engine::Point{300, 240}, {2.0f, {85, 130}, {85, 140}}, 10, 10, nullptr},
    {std::nullopt, {2.0f, {233, 120}, {233, 100}}, 10, 11, nullptr},
}};

constexpr ArrowBob kLastCaseBob{2.0f, {440, 125}, {440, 115}};

// Marks cases 2 to `last` (case 1 is always open).
void markCasesUpTo(std::array<bool, kLastCase + 1>& marks, int last) {
  for (int n = 2; n <= last; ++n) marks[static_cast<unsigned>(n)] = true;
}

}  // namespace

OpenCaseLook openCaseLook(int level, int currentLevel) {
  OpenCaseLook look;
  look.iconLit[1] = true;
  if (level >= 1 && level <= static_cast<int>(kLevelRows.size())) {
    const LevelRow& row = kLevelRows[static_cast<unsigned>(level - 1)];
    look.arrowSetTo = row.arrowSetTo;
    look.bobs.push_back(row.bob);
    markCasesUpTo(look.lockHidden, row.lastHiddenLock);
    markCasesUpTo(look.iconLit, row.lastLitIcon);
    if (row.log) look.logLines.emplace_back(row.log);
  }
  // The step before the last case and the last case itself are recognised by the next case to play.
  if (currentLevel == 11) {
    look.bobs.push_back(kLastCaseBob);
    markCasesUpTo(look.lockHidden, 11);
    markCasesUpTo(look.iconLit, 12);
  }
  if (currentLevel == 12) {
    look.arrowGone = true;
    look.locksGone = true;
    markCasesUpTo(look.iconLit, 12);
    look.logLines.emplace_back("COMPLITE");
  }
  return look;
}
