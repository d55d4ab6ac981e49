// Maps a case number onto its layout table. Each kSearchCaseN is defined in tables/case_N.cpp as
//   extern const SearchTable kSearchCaseN;
//   const SearchTable kSearchCaseN{.caseNumber = N, ...};

#include "cases/search/first_scene_tables.h"
#include "kit/case_number.h"

namespace search {

extern const SearchTable kSearchCase1;
extern const SearchTable kSearchCase2;
extern const SearchTable kSearchCase3;
extern const SearchTable kSearchCase4;
extern const SearchTable kSearchCase5;
extern const SearchTable kSearchCase6;
extern const SearchTable kSearchCase7;
extern const SearchTable kSearchCase8;
extern const SearchTable kSearchCase9;
extern const SearchTable kSearchCase10;
extern const SearchTable kSearchCase11;
extern const SearchTable kSearchCase12;

const SearchTable& searchTable(int caseNumber) {
  static const SearchTable* const kTables[] = {
      &kSearchCase1, &kSearchCase2, &kSearchCase3, &kSearchCase4,  &kSearchCase5,  &kSearchCase6,
      &kSearchCase7, &kSearchCase8, &kSearchCase9, &kSearchCase10, &kSearchCase11, &kSearchCase12,
  };
  return *kTables[kit::caseRow("searchTable", caseNumber, 7)];
}

}  // namespace search
