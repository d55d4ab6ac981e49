#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// The items a frame steps (timers, running actions), in the order they were added. A step may add
// and remove items, its own included: removal while stepping only marks the item dead, and the
// dead are dropped when the outermost step ends, so the loop never loses its place. Items added
// during a step wait for the next one. Each item lives behind its own pointer, so a reference to
// it stays good while its step adds more. `Item` has a `bool dead` member that starts false.
template <class Item>
class SteppedList {
 public:
  Item& add(Item item) {
    items_.push_back(std::make_unique<Item>(std::move(item)));
    return *items_.back();
  }

  void remove(Item& item) {
    item.dead = true;
    hasDead_ = true;
    dropUnlessStepping();
  }

  template <class Pick>
  void removeIf(Pick pick) {
    bool any = false;
    for (const auto& item : items_) {
      if (!item->dead && pick(*item)) {
        item->dead = true;
        any = true;
      }
    }
    if (!any) return;
    hasDead_ = true;
    dropUnlessStepping();
  }

  // The first live item picked, or null.
  template <class Pick>
  Item* find(Pick pick) const {
    for (const auto& item : items_) {
      if (!item->dead && pick(*item)) return item.get();
    }
    return nullptr;
  }

  // Every live item in order.
  template <class Visit>
  void forEach(Visit visit) const {
    for (const auto& item : items_) {
      if (!item->dead) visit(static_cast<const Item&>(*item));
    }
  }

  std::size_t size() const {
    std::size_t live = 0;
    forEach([&live](const Item&) { ++live; });
    return live;
  }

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
      dropUnlessStepping();
    }
  }

 private:
  void dropUnlessStepping() {
    if (stepping_ || !hasDead_) return;
    std::erase_if(items_, [](const std::unique_ptr<Item>& item) { return item->dead; });
    hasDead_ = false;
  }

  std::vector<std::unique_ptr<Item>> items_;
  bool stepping_ = false;
  bool hasDead_ = false;
};

}  // namespace engine
