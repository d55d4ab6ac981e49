#include "map/reward_gate.h"

#include <array>

#include "kit/number_text.h"

namespace {

constexpr int kFirstGatedCase = 5;
constexpr int kRewardsPerCase = 3;

struct GateThresholds {
  int notice;  // a total at or below this shows the need-more-rewards notice
  int open;    // a total above this opens the case
};

// Cases 6 to 9 leave a gap between the two thresholds: totals in it show neither popup nor notice.
constexpr std::array<GateThresholds, 8> kGates{{
    {9, 9},    // case 5
    {9, 11},   // case 6
    {13, 15},  // case 7
    {15, 16},  // case 8
    {18, 20},  // case 9
    {21, 21},  // case 10
    {24, 24},  // case 11
    {26, 26},  // case 12
}};

}  // namespace

bool hasRewardGate(int caseNumber) {
  return caseNumber >= kFirstGatedCase &&
         caseNumber < kFirstGatedCase + static_cast<int>(kGates.size());
}

GateDecision decideGate(int caseNumber, int rewards1, int rewards2) {
  if (!hasRewardGate(caseNumber)) return {false, true};
  const GateThresholds& gate = kGates[static_cast<unsigned>(caseNumber - kFirstGatedCase)];
  return {rewards1 <= gate.notice || rewards2 <= gate.notice,
          rewards1 > gate.open || rewards2 > gate.open};
}

std::string progressText(int total, int caseNumber) {
  return kit::numberText(total) + " / " + kit::numberText(kRewardsPerCase * caseNumber);
}
