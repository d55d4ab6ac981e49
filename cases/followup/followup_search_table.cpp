#include "cases/followup/followup_search_table.h"

#include <array>

#include "cases/search/case_number.h"

namespace followup {

search::SearchTable searchTableFor(const FollowupCase& data, const FollowupRows& rows) {
  search::SearchTable table;
  table.caseNumber = data.caseNumber;
  table.background = data.background;
  table.overlay = data.overlay;
  table.overlayZ = data.overlayZ;
  table.objectZ = data.objectZ;
  table.iconZ = data.iconZ;
  table.hudFont = data.hudFont;
  table.timeLimitSeconds = data.timeLimitSeconds;
  table.objectFamily = data.objectFamily;
  table.iconFamily = data.iconFamily;
  table.bottomBarY = data.bottomBarY;
  table.zeroOverlayZ = data.zeroOverlayZ;

  table.globalRightCount = data.globalRightCount;
  table.rightCountLog = data.rightCountLog;
  table.winRule = data.winRule;
  table.zeroRule = data.zeroRule;
  // The second scenes never call the ad hook.
  table.adHookOnPause = false;
  table.adHookInWrongPanel = false;
  table.adHookOnEvidence = false;

  table.evidenceA = data.evidenceA;
  table.evidenceB = data.evidenceB;
  table.evidenceScale = data.evidenceScale;
  table.inertItem = data.inertItem;
  table.activeItem = data.activeItem;
  table.clickOnEvidence = data.clickOnEvidence;

  table.investigationScreen = data.wayOn == WayOn::InvestigationFirst;
  // Case 9's investigation keeps the scene loop playing and has no "postmortem.mp3".
  table.postmortemLoop = false;
  table.casePicture = data.investigationPicture;
  table.nextFadeSeconds = data.fadeSeconds;

  table.objects = rows.objects;
  table.icons = rows.icons;
  return table;
}

const search::SearchTable& followupSearchTable(int caseNumber) {
  using Tables = std::array<search::SearchTable, kLastCase>;
  static const Tables kTables = [] {
    Tables tables{};
    for (int n = 1; n <= kLastCase; ++n) {
      tables[static_cast<std::size_t>(n - 1)] = searchTableFor(followupCase(n), followupRows(n));
    }
    return tables;
  }();
  return kTables[search::caseRow("followupSearchTable", caseNumber, 10)];
}

}  // namespace followup
