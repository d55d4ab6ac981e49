/*
 * Configures case 6's third scene: a fingerprint scan, a culprit on the left, and ladders that in
 * places read one copy and write the other.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

// Case 7's kStar3 tests 15 and 17, both written to First here.
constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 12, .target = Copy::First, .value = 14},
    {.test = Copy::First, .equals = 13, .target = Copy::First, .value = 15},
    {.test = Copy::Second, .equals = 15, .target = Copy::First, .value = 17}};
// The totals 12 and 14 each have two steps, one testing Second and one testing First, and both
// write Second. A First copy of 12 therefore also leads to a Second copy of 15.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 12, .target = Copy::Second, .value = 15},
    {.test = Copy::First, .equals = 12, .target = Copy::Second, .value = 15},
    {.test = Copy::Second, .equals = 14, .target = Copy::Second, .value = 17},
    {.test = Copy::First, .equals = 14, .target = Copy::Second, .value = 17},
    {.test = Copy::Second, .equals = 15, .target = Copy::Second, .value = 18}};

}  // namespace

extern const VerdictTable kVerdictCase6;
const VerdictTable kVerdictCase6{
    .caseNumber = 6,
    .miniGame = {MiniGameKind::FingerprintScan, 0, "inv_bg.png", "Pop_obj_6_1.png", ""},
    .leftSuspect = "Guilty_Men_4.png",
    .rightSuspect = "Guilty_Men_1.png",
    .culprit = Side::Left,
    .clues = {"Guilty_Left_Hand.png", "Guilty_Blue_Eye.png", "Guilty_Cap_2.png"},
    .retry = Retry::SecondScene,
    .completionCase = 6,
    .pauseZ = {.backdrop = 10, .panel = 95, .title = 100, .menu = 100},
    .secondClickAfterUnlock = true,
    .mapDelaySeconds = 10,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
