#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Storage for many objects of one type, in chunks of fixed size: an object keeps its address for
// its whole life, and a released slot goes to the next object made instead of back to the heap.
// Thousands of timers and actions made and released with a scene so cost one allocation per
// chunk, not one each. The pool does not know which slots are in use: its owner releases every
// object it made before the pool goes.
template <class T, std::size_t kPerChunk = 128>
class SlotPool {
 public:
  SlotPool() = default;
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  template <class... Args>
  T& make(Args&&... args) {
    Slot& slot = takeSlot();
    T* made = std::construct_at(&slot.object, std::forward<Args>(args)...);
    ++inUse_;
    return *made;
  }

  void release(T& object) {
    // A union's members share its address, so the object's address is its slot's.
    Slot* slot = reinterpret_cast<Slot*>(&object);
    std::destroy_at(&slot->object);
    slot->nextFree = free_;
    free_ = slot;
    if (--inUse_ == 0) shrink();
  }

  std::size_t inUse() const { return inUse_; }
  std::size_t chunks() const { return chunks_.size(); }

 private:
  union Slot {
    Slot() : nextFree(nullptr) {}
    ~Slot() {}
    Slot* nextFree;
    T object;
  };

  Slot& takeSlot() {
    if (free_) {
      Slot* slot = free_;
      free_ = slot->nextFree;
      return *slot;
    }
    if (chunks_.empty() || usedInLast_ == kPerChunk) {
      chunks_.push_back(std::make_unique<Slot[]>(kPerChunk));
      usedInLast_ = 0;
    }
    return chunks_.back()[usedInLast_++];
  }

  // Once nothing is in use the pool gives back all but one chunk, so a scene's peak does not stay
  // held and a list that empties and refills every frame does not churn the heap.
  void shrink() {
    free_ = nullptr;
    chunks_.resize(std::min<std::size_t>(chunks_.size(), 1));
    usedInLast_ = 0;
  }

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  Slot* free_ = nullptr;
  std::size_t usedInLast_ = 0;  // slots of the last chunk handed out at least once
  std::size_t inUse_ = 0;
};

}  // namespace engine
