#pragma once

#include <string>

// Cases 5 to 12 open only for players who collected enough rewards; either of the two reward copies
// may qualify. Cases 1 to 4 have no gate.
struct GateDecision {
  bool showNotice = false;
  bool openCase = false;
};

bool hasRewardGate(int caseNumber);
// What an icon tap shows; a case without a gate always opens and never shows a notice.
GateDecision decideGate(int caseNumber, int rewards1, int rewards2);

// The progress label's text: the total and the rewards the case could have earned so far (3 per
// case).
std::string progressText(int total, int caseNumber);
