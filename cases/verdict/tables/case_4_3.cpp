/*
 * Configures case 4's third scene, where the scan shows a band, the culprit is on the left and the
 * ladders also accept an empty copy.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

// 4 and 6 are the totals case 3's kStar3 writes; a copy still at 0 starts at 2.
constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 0, .target = Copy::First, .value = 2},
    {.test = Copy::First, .equals = 4, .target = Copy::First, .value = 6},
    {.test = Copy::First, .equals = 6, .target = Copy::First, .value = 8}};
// The same pattern in threes: 6 and 9 come from case 3, so 9 becomes 12.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 0, .target = Copy::Second, .value = 3},
    {.test = Copy::Second, .equals = 6, .target = Copy::Second, .value = 9},
    {.test = Copy::Second, .equals = 9, .target = Copy::Second, .value = 12}};

}  // namespace

extern const VerdictTable kVerdictCase4;
// The band picture is named again in case 4's row of scan_tables.cpp, so replacing it means
// editing both.
const VerdictTable kVerdictCase4{
    .caseNumber = 4,
    .miniGame = {MiniGameKind::FingerprintScan, 0, "inv_bg.png", "Objects_0000_Band-copy-3.png",
                 ""},
    .leftSuspect = "Guilty_Men_3.png",
    .rightSuspect = "Guilty_Men_4.png",
    .culprit = Side::Left,
    .clues = {"Guilty_Shirt_Clue.png", "Guilty_Scrach.png", "Guilty_Band.png"},
    .retry = Retry::SameScene,
    .completionCase = 4,
    .pauseZ = {.backdrop = 10, .panel = 95, .title = 100, .menu = 100},
    .share = true,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
