#pragma once

// The first scenes' tables, looked up by case number.
//
// Ownership of the table files:
//   tables/case_N.cpp      the layout of case N: `extern const SearchTable kSearchCaseN`
//   tables/chains.cpp      the five chain slots of every case (`searchChains`)
//   tables/all_tables.cpp  `searchTable(n)`, which maps 1..12 onto kSearchCase1..12

#include "cases/object_search/search_table.h"

namespace search {

// The table of case 1..12; any other number gets a clear message and case 7's table.
const SearchTable& searchTable(int caseNumber);

// The chain slots of case 1..12; any other number gets a clear message and case 7's chains.
const ChainTable& searchChains(int caseNumber);

}  // namespace search
