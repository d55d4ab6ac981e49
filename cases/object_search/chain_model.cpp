/*
 * Keeps the right count, the found marks and the slot locks in step. Each change ends in
 * publish(), which copies the model's own count to the shared one if there is one.
 */
#include "cases/object_search/chain_model.h"

#include <algorithm>

namespace search {

void ChainModel::reset() {
  rightCount_ = 0;
  marks_.fill(0);
  unlocked_.fill(false);
  publish();
}

int ChainModel::foundCount() const {
  return static_cast<int>(
      std::count_if(marks_.begin(), marks_.end(), [](int m) { return m != 0; }));
}

void ChainModel::recordFirstTierFind(int slot) {
  ++rightCount_;
  marks_[static_cast<unsigned>(firstTierIndex(slot))] = kit::kFoundMark;
  unlocked_[static_cast<unsigned>(slot)] = true;
  publish();
}

void ChainModel::recordFollowUpFind(int slot) {
  ++rightCount_;
  marks_[static_cast<unsigned>(followUpIndex(slot))] = kit::kFoundMark;
  // With the slot locked, the judge skips its follow-up block, so later touches no longer grow its
  // icon.
  unlocked_[static_cast<unsigned>(slot)] = false;
  publish();
}

}  // namespace search
