// Maps a case number onto its third-scene table. Each kVerdictCaseN is defined in
// tables/case_N_3.cpp.

#include <iterator>

#include "cases/verdict/verdict_table.h"
#include "kit/case_number.h"

namespace verdict {

// The tables are defined in other source files, so their names are declared here; a name without
// its definition fails at link time.
extern const VerdictTable kVerdictCase1;
extern const VerdictTable kVerdictCase2;
extern const VerdictTable kVerdictCase3;
extern const VerdictTable kVerdictCase4;
extern const VerdictTable kVerdictCase5;
extern const VerdictTable kVerdictCase6;
extern const VerdictTable kVerdictCase7;
extern const VerdictTable kVerdictCase8;
extern const VerdictTable kVerdictCase9;
extern const VerdictTable kVerdictCase10;
extern const VerdictTable kVerdictCase11;
extern const VerdictTable kVerdictCase12;

const VerdictTable& verdictTable(int caseNumber) {
  // Holds addresses in case order, case 4 at index 3, so no table is copied and none has to be
  // initialised before this array.
  static const VerdictTable* const kTables[] = {
      &kVerdictCase1, &kVerdictCase2,  &kVerdictCase3,  &kVerdictCase4,
      &kVerdictCase5, &kVerdictCase6,  &kVerdictCase7,  &kVerdictCase8,
      &kVerdictCase9, &kVerdictCase10, &kVerdictCase11, &kVerdictCase12,
  };
  // Ties the number of rows to kLastCase, so raising one without the other stops the build.
  static_assert(std::size(kTables) == kLastCase);
  return *kTables[kit::caseRow("verdictTable", caseNumber, 7)];
}

}  // namespace verdict
