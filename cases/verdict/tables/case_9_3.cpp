/*
 * Configures case 9's third scene: a target jigsaw, a culprit on the right, and reward steps that
 * lead into case 10's.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

// 21 is the total case 8's kStar3 writes from 19, and it becomes 23 here.
constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 20, .target = Copy::First, .value = 22},
    {.test = Copy::First, .equals = 21, .target = Copy::First, .value = 23}};
// 23 and 24 come from case 8's kStar5; the totals written here are tested again by case 10.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 20, .target = Copy::Second, .value = 23},
    {.test = Copy::Second, .equals = 23, .target = Copy::Second, .value = 26},
    {.test = Copy::Second, .equals = 24, .target = Copy::Second, .value = 27}};

}  // namespace

extern const VerdictTable kVerdictCase9;
// resetsRightCount, set for case 1 as well, has VerdictScene::init zero rightcount before play
// starts.
const VerdictTable kVerdictCase9{
    .caseNumber = 9,
    .miniGame = {MiniGameKind::TargetJigsaw, 6, "Puzzle_Bg.png", "Lollipop_Stroke.png", ""},
    .leftSuspect = "Guilty_Men_2.png",
    .rightSuspect = "Guilty_Men_1.png",
    .culprit = Side::Right,
    .clues = {"Guilty_Left_Hand.png", "Guilty_Tattoo.png", "Guilty_Cap.png"},
    .retry = Retry::SecondScene,
    .completionCase = 9,
    .resetsRightCount = true,
    .pauseZ = {.backdrop = 10, .panel = 95, .title = 100, .menu = 100},
    .mapDelaySeconds = 10,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
