/*
 * Maps a case number to a zero-based table row, swapping in the caller's fallback when the number
 * is out of range.
 */
#include "kit/case_number.h"

#include <cstdio>

namespace kit {

std::size_t caseRow(const char* lookup, int caseNumber, int fallbackCase) {
  if (caseNumber < 1 || caseNumber > kLastCase) {
    std::fprintf(stderr, "%s: no case %d, using case %d\n", lookup, caseNumber, fallbackCase);
    // The fallback is not range-checked, so it must itself be a valid case.
    caseNumber = fallbackCase;
  }
  return static_cast<std::size_t>(caseNumber - 1);
}

}  // namespace kit
