#pragma once

// The progress of a search through its five object chains. Both search families (first and second
// scenes) keep one; the hint reads the found marks, the judge writes them.

#include <array>

#include "kit/hint_entry.h"

namespace engine {
class Sprite;
}

namespace search {

constexpr int kSlots = 5;
constexpr int kTargets = 2 * kSlots;

// The four sprites of one slot, resolved from the chain table by picture name.
struct ChainSprites {
  engine::Sprite* firstObject = nullptr;
  engine::Sprite* firstIcon = nullptr;
  engine::Sprite* followObject = nullptr;
  engine::Sprite* followIcon = nullptr;
};

// Slots are 0..4 here (1..5 on screen). Found marks in hint order (first-tier objects of
// slots 1..5, then their follow-up objects), unlock flags per slot, and the right count. Scenes
// that publish their right count in the game state's `rightcount` pass it as `sharedCount`: the
// model writes every change there but counts on its own copy, so a fresh copy of the scene zeroing
// the shared value while the old one still takes a tap cannot skew either count.
class ChainModel {
 public:
  explicit ChainModel(int* sharedCount = nullptr) : shared_(sharedCount) {}

  void reset();

  static constexpr int firstTierIndex(int slot) { return slot; }
  static constexpr int followUpIndex(int slot) { return kSlots + slot; }

  bool isFound(int hintIndex) const { return marks_[static_cast<unsigned>(hintIndex)] != 0; }
  int foundMark(int hintIndex) const { return marks_[static_cast<unsigned>(hintIndex)]; }
  const std::array<int, kTargets>& foundMarks() const { return marks_; }
  bool isUnlocked(int slot) const { return unlocked_[static_cast<unsigned>(slot)]; }
  int rightCount() const { return rightCount_; }
  int foundCount() const;

  // A find of the slot's first-tier object: counts it, marks it and unlocks the slot.
  void recordFirstTierFind(int slot);
  // A find of the slot's follow-up object: counts it, marks it and locks the slot for good.
  void recordFollowUpFind(int slot);

 private:
  void publish() const {
    if (shared_) *shared_ = rightCount_;
  }

  int* shared_ = nullptr;
  int rightCount_ = 0;
  std::array<int, kTargets> marks_{};
  std::array<bool, kSlots> unlocked_{};
};

}  // namespace search
