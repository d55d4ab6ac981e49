/*
 * Configures case 5's third scene: a target jigsaw of a belt, a culprit on the right, and the
 * reward steps.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 10, .target = Copy::First, .value = 12},
    {.test = Copy::Second, .equals = 12, .target = Copy::First, .value = 14}};
// Each step adds 3; the 15 written from 12 is one of the totals case 6 tests.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 10, .target = Copy::Second, .value = 13},
    {.test = Copy::Second, .equals = 12, .target = Copy::Second, .value = 15}};

}  // namespace

extern const VerdictTable kVerdictCase5;
// beltIcon makes buildSuspectsAndJail create one extra sprite. The last miniGame picture is the
// whole belt, which TargetJigsaw::complete shows in place of the outline.
const VerdictTable kVerdictCase5{
    .caseNumber = 5,
    .miniGame = {MiniGameKind::TargetJigsaw, 4, "Puzzle_Bg.png", "phase_5_Belt_Stroke.png",
                 "phase_5_Belt.png"},
    .leftSuspect = "Guilty_Men_2.png",
    .rightSuspect = "Guilty_Men_4.png",
    .culprit = Side::Right,
    .clues = {"Guilty_Right_Hand.png", "Guilty_Blue_Eye.png", "Guilty_Belt_icon.png"},
    .beltIcon = true,
    .retry = Retry::SecondScene,
    .completionCase = 5,
    .pauseZ = {.backdrop = 10, .panel = 95, .title = 100, .menu = 100},
    .clickOnCorrectArrest = false,
    .secondClickAfterUnlock = true,
    .share = true,
    .star3 = {kStar3, "getRewords=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
