#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/slot_pool.h"

namespace engine {

template <class Item>
class SteppedList;

// One owner's live items in a SteppedList, in the order they were added, threaded through the
// items themselves (`Item::nextOfOwner`), so the owner keeps one pointer and nothing is allocated.
template <class Item>
class OwnerIndex {
 public:
  bool empty() const { return first_ == nullptr; }
  template <class Visit>
  void forEach(Visit visit) const {
    for (const Item* item = first_; item; item = item->nextOfOwner) visit(*item);
  }
  template <class Pick>
  Item* find(Pick pick) const {
    for (Item* item = first_; item; item = item->nextOfOwner) {
      if (pick(static_cast<const Item&>(*item))) return item;
    }
    return nullptr;
  }
  // Forgets the items without touching them (their list is gone).
  void clear() { first_ = nullptr; }

 private:
  friend class SteppedList<Item>;
  Item* first_ = nullptr;
};

// The items a frame steps (timers, running actions), in the order they were added. A step may add
// and remove items, its own included: removal only marks the item dead, so the loop never loses
// its place, and a dead item is skipped from then on (and kept whole until the step ends). Items
// added during a step wait for the next one. Items live in a SlotPool, so a reference to one stays
// good while its step adds more, and the list itself only orders pointers. `Item` has a `bool dead`
// member that starts false and an `Item* nextOfOwner` that starts null.
//
// Each item has an owner (a node) that keeps an OwnerIndex and hands it in with every add and
// remove; so one owner's items are found and removed without a look at anyone else's.
template <class Item>
class SteppedList {
 public:
  using Index = OwnerIndex<Item>;

  SteppedList() = default;
  SteppedList(const SteppedList&) = delete;
  SteppedList& operator=(const SteppedList&) = delete;
  ~SteppedList() {
    for (Item* item : items_) pool_.release(*item);
  }

  Item& add(Item item, Index& index) {
    Item& added = pool_.make(std::move(item));
    items_.push_back(&added);
    Item** link = &index.first_;
    while (*link) link = &(*link)->nextOfOwner;
    *link = &added;
    ++live_;
    return added;
  }

  void remove(Item& item, Index& index) {
    if (item.dead) return;
    Item** link = &index.first_;
    while (*link != &item) link = &(*link)->nextOfOwner;
    *link = item.nextOfOwner;
    kill(item);
    dropSomeUnlessStepping();
  }

  // Removes every item of one owner, in time proportional to that owner's items.
  void removeAll(Index& index) {
    Item* item = index.first_;
    index.first_ = nullptr;
    while (item) {
      Item* next = item->nextOfOwner;
      kill(*item);
      item = next;
    }
    dropSomeUnlessStepping();
  }

  // The first live item picked, or null.
  template <class Pick>
  Item* find(Pick pick) const {
    for (Item* item : items_) {
      if (!item->dead && pick(static_cast<const Item&>(*item))) return item;
    }
    return nullptr;
  }

  // Every live item in order.
  template <class Visit>
  void forEach(Visit visit) const {
    for (const Item* item : items_) {
      if (!item->dead) visit(*item);
    }
  }

  std::size_t size() const { return live_; }

  // Steps each live item that was there when the step began.
  template <class Step>
  void step(Step stepItem) {
    const bool outer = !stepping_;
    stepping_ = true;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Item& item = *items_[i];
      if (!item.dead) stepItem(item);
    }
    if (outer) {
      stepping_ = false;
      if (dead_ > 0) dropDead();
    }
  }

 private:
  void kill(Item& item) {
    item.dead = true;
    --live_;
    ++dead_;
    if (!stepping_) letGo(item);
  }

  // Outside a step nothing is still reading a removed item, so what it holds (a running action)
  // goes now, while its owner is likely still in the cache; only the emptied slot waits for the
  // next drop. The old contents go last, once the slot is settled.
  static void letGo(Item& item) {
    [[maybe_unused]] const Item gone = std::exchange(item, Item{});
    item.dead = true;
  }

  // Outside a step the dead are dropped once they outnumber the living, so a long run of removals
  // (a scene going) costs time in proportion to its length, not to its square.
  void dropSomeUnlessStepping() {
    if (!stepping_ && dead_ > live_) dropDead();
  }

  void dropDead() {
    std::erase_if(items_, [this](Item* item) {
      if (!item->dead) return false;
      pool_.release(*item);
      return true;
    });
    dead_ = 0;
  }

  SlotPool<Item> pool_;
  std::vector<Item*> items_;  // in the pool
  std::size_t live_ = 0;
  std::size_t dead_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
