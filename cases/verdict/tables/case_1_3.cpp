/*
 * Sets up the first case's third scene: a target jigsaw, a line-up with the culprit on the right,
 * and the opening step of each reward ladder.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

// The first case's steps start every ladder; a replay after later cases keeps their totals.
constexpr RewardStep kStar3[] = {{.target = Copy::First, .value = 2, .onlyRaises = true}};
// With no total to test, the step relies on onlyRaises: a Second copy at 0 becomes 3, while one
// already at 6 stays at 6.
constexpr RewardStep kStar5[] = {{.target = Copy::Second, .value = 3, .onlyRaises = true}};

}  // namespace

extern const VerdictTable kVerdictCase1;
// popupClicks passes through kitConfigFor into the kit's settings, while resetsRightCount is read
// by VerdictScene::init, which then zeroes rightcount.
const VerdictTable kVerdictCase1{
    .caseNumber = 1,
    .miniGame = {MiniGameKind::TargetJigsaw, 5, "Puzzle_Bg.png", "Puzzle_1_Stroke.png", ""},
    .leftSuspect = "Guilty_Men_2.png",
    .rightSuspect = "Guilty_Men_1.png",
    .culprit = Side::Right,
    .clues = {"Guilty_Left_Hand.png", "Guilty_Tattoo.png", "Guilty_Cap.png"},
    .retry = Retry::SecondScene,
    .completionCase = 1,
    .resetsRightCount = true,
    .nextZ = 15,
    .pauseZ = {.backdrop = 10, .panel = 100, .title = 100, .menu = 100},
    .popupClicks = {.resume = false, .restart = false, .home = false},
    .clickOnCorrectArrest = false,
    .moveOnCorrectArrest = false,
    .clickOnWrongArrest = false,
    .firstNextHidesAndClicks = false,
    .wrongArrestParksFirstNext = false,
    .mapFadeSeconds = 15,
    .share = true,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d", true},
};

}  // namespace verdict
