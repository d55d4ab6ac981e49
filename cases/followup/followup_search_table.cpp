#include "cases/followup/followup_search_table.h"

#include <array>

#include "kit/case_number.h"

namespace followup {
namespace {

search::SearchTable searchTableFor(const FollowupCase& data, const FollowupRows& rows) {
  search::SearchTable table = data.shared;
  // The second scenes never call the ad hook.
  table.adHookOnPause = false;
  table.adHookInWrongPanel = false;
  table.adHookOnEvidence = false;
  table.investigationScreen = data.wayOn == WayOn::InvestigationFirst;
  // Case 9's investigation keeps the scene loop playing and has no "postmortem.mp3".
  table.postmortemLoop = false;
  table.objects = rows.objects;
  table.icons = rows.icons;
  return table;
}

}  // namespace

const search::SearchTable& followupSearchTable(int caseNumber) {
  using Tables = std::array<search::SearchTable, kLastCase>;
  static const Tables kTables = [] {
    Tables tables{};
    for (int n = 1; n <= kLastCase; ++n) {
      tables[static_cast<std::size_t>(n - 1)] = searchTableFor(followupCase(n), followupRows(n));
    }
    return tables;
  }();
  return kTables[kit::caseRow("followupSearchTable", caseNumber, 10)];
}

}  // namespace followup
