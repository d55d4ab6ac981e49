#include <array>

#include "cases/verdict/minigames/mini_game_tables.h"

namespace verdict {
namespace {

constexpr std::array kScans{
    ScanTable{2, "Finger_Print.png", false},
    // Case 4 shows the band itself where the others show a print.
    ScanTable{4, "Objects_0000_Band-copy-3.png", false},
    ScanTable{6, "Finger_Print.png", true},
    ScanTable{8, "Finger_Print.png", true},
    ScanTable{10, "Finger_Print.png", true},
    ScanTable{11, "Finger_Print.png", false},
    ScanTable{12, "Finger_Print.png", false},
};

}  // namespace

const ScanTable* scanTable(int caseNumber) {
  return findCaseTable(std::span<const ScanTable>(kScans), caseNumber);
}

}  // namespace verdict
