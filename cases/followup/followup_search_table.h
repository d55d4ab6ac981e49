#pragma once

// A second scene seen through the search machinery: its switches and rows in the first scenes'
// table format, so both families run the same judge, chain model, popup and investigation.

#include "cases/followup/followup_table.h"
#include "cases/object_search/search_table.h"

namespace followup {

// Built once per case from followupCase() and followupRows(); case 10's for a number out of range.
const search::SearchTable& followupSearchTable(int caseNumber);

}  // namespace followup
