#pragma once

#include <array>

#include "app/game_state.h"
#include "platform/geometry/geometry.h"

// Where everything on the case map stands, in design units. Index 0 is case 1.
namespace map_layout {

struct CaseSpot {
  engine::Point icon;
  engine::Point lock;  // case 1 has no lock; its entry is unused
  engine::Point reward;
  engine::Point popup;  // case popup and need-more-rewards notice
};

constexpr std::array<CaseSpot, kLastCase> kCases{{
    {{756, 284}, {0, 0}, {751, 227}, {775, 380}},
    {{618, 351}, {655, 350}, {622, 292}, {651, 450}},
    {{437, 445}, {474, 444}, {444, 383}, {442, 520}},
    {{618, 530}, {656, 530}, {622, 466}, {616, 610}},
    {{330, 530}, {367, 529}, {340, 472}, {250, 600}},
    {{144, 545}, {181, 545}, {154, 487}, {150, 600}},
    {{42, 444}, {79, 444}, {53, 383}, {150, 540}},
    {{186, 296}, {222, 296}, {189, 228}, {200, 400}},
    {{299, 170}, {334, 170}, {303, 112}, {150, 300}},
    {{82, 100}, {121, 100}, {76, 41}, {150, 200}},
    {{231, 45}, {269, 80}, {350, 25}, {200, 170}},
    {{440, 73}, {477, 100}, {598, 60}, {400, 170}},
}};

constexpr const CaseSpot& spot(int caseNumber) {
  return kCases[static_cast<unsigned>(caseNumber - 1)];
}

// Six dots have a place; the seventh is made with them and never placed.
constexpr int kDotCount = 7;
constexpr std::array<engine::Point, 6> kPlacedDots{
    {{85, 59}, {127, 40}, {175, 28}, {294, 39}, {341, 56}, {397, 63}}};

// The arrow's starting point and its first bob over case 1.
constexpr engine::Point kArrowStart{757, 356};
constexpr engine::Point kArrowFirstBobA{758, 341};
constexpr engine::Point kArrowFirstBobB{757, 348};

constexpr int kLockedOpacity = 200;
constexpr int kLitOpacity = 255;
constexpr int kNotice10Opacity = 232;

// z orders of the map's parts.
constexpr int kHiddenZ = -1;  // behind the map picture
constexpr int kShownPopupZ = 10000;
constexpr int kShownRewardZ = 1000;
constexpr int kLabelZ = 10000;

}  // namespace map_layout
