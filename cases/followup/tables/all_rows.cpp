// Maps a case number onto its second-scene rows. Each kFollowupRowsN is defined in
// tables/case_N_2.cpp.

#include "cases/followup/followup_table.h"
#include "kit/case_number.h"

namespace followup {

// followup_table.h does not declare these objects, so the names and type here must match the
// definitions in the case files; a mismatch in a name shows up at link time.
extern const FollowupRows kFollowupRows1;
extern const FollowupRows kFollowupRows2;
extern const FollowupRows kFollowupRows3;
extern const FollowupRows kFollowupRows4;
extern const FollowupRows kFollowupRows5;
extern const FollowupRows kFollowupRows6;
extern const FollowupRows kFollowupRows7;
extern const FollowupRows kFollowupRows8;
extern const FollowupRows kFollowupRows9;
extern const FollowupRows kFollowupRows10;
extern const FollowupRows kFollowupRows11;
extern const FollowupRows kFollowupRows12;

const FollowupRows& followupRows(int caseNumber) {
  // Position alone ties a case to its rows: case N must stand at index N - 1.
  static const FollowupRows* const kRows[] = {
      &kFollowupRows1, &kFollowupRows2,  &kFollowupRows3,  &kFollowupRows4,
      &kFollowupRows5, &kFollowupRows6,  &kFollowupRows7,  &kFollowupRows8,
      &kFollowupRows9, &kFollowupRows10, &kFollowupRows11, &kFollowupRows12,
  };
  // Case 12 gives index 11 and so kFollowupRows12; 0 or 13 falls back to case 10, index 9.
  return *kRows[kit::caseRow("followupRows", caseNumber, 10)];
}

}  // namespace followup
