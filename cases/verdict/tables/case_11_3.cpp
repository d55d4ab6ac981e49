/*
 * Gives case 11's third scene its scan, line-up and reward ladders as constant data.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 25, .target = Copy::First, .value = 27}};
// A Second copy of 27 becomes 30, the total that case 12's kStar5 takes on to 33.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 25, .target = Copy::Second, .value = 28},
    {.test = Copy::Second, .equals = 27, .target = Copy::Second, .value = 30}};

}  // namespace

extern const VerdictTable kVerdictCase11;
// clue2Scale shrinks the middle clue, here the cap, to 0.9 of the scene's own scale.
// completionCase is independent of caseNumber: it selects the flag loaded at scene start.
const VerdictTable kVerdictCase11{
    .caseNumber = 11,
    .miniGame = {MiniGameKind::FingerprintScan, 0, "inv_bg.png", "Real_Obj_11_3.png", ""},
    .leftSuspect = "Guilty_Men_4.png",
    .rightSuspect = "Guilty_Men_3.png",
    .culprit = Side::Left,
    .clues = {"Guilty_Blue_Eye.png", "Guilty_Cap_2.png", "Guilty_Right_Hand.png"},
    .clue2Scale = 0.9f,
    .retry = Retry::SameScene,
    .completionCase = 4,
    .pauseZ = {.backdrop = 10, .panel = 95, .title = 100, .menu = 100},
    .adHooks = false,
    .share = true,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
