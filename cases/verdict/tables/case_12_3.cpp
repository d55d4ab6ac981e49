/*
 * Gives case 12's third scene its scan, line-up and the last steps of both reward ladders.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 25, .target = Copy::First, .value = 27}};
// The 30 tested here is what case 11's kStar5 writes from 27, so the two tables change together.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 25, .target = Copy::Second, .value = 28},
    {.test = Copy::Second, .equals = 30, .target = Copy::Second, .value = 33}};

}  // namespace

extern const VerdictTable kVerdictCase12;
// The order of the clues matters: clue2Scale applies to the middle one, so moving the shirt symbol
// would shrink another picture. adHooks reaches the kit as adHookOnPause.
const VerdictTable kVerdictCase12{
    .caseNumber = 12,
    .miniGame = {MiniGameKind::FingerprintScan, 0, "inv_bg.png", "Real_Obj_12_2.png", ""},
    .leftSuspect = "Guilty_Men_2.png",
    .rightSuspect = "Guilty_Men_1.png",
    .culprit = Side::Left,
    .clues = {"Guilty_Green_Eye.png", "Guilty_T-shirt_Symbol.png", "Guilty_Right_Hand.png"},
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
