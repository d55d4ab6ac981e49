#include "platform/engine/stepped_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

struct Item {
  std::string name;
  std::shared_ptr<int> held{};  // counts who still holds it
  bool dead = false;
  Item* nextOfOwner = nullptr;
};
using Index = engine::SteppedList<Item>::Index;

class SteppedListTest : public ::testing::Test {
 protected:
  // The names one step visits, in order, while `during` runs on each.
  template <class During>
  std::string stepNames(During during) {
    std::string seen;
    list_.step([&](Item& item) {
      seen += item.name;
      during(item);
    });
    return seen;
  }
  std::string liveNames() const {
    std::string names;
    list_.forEach([&names](const Item& item) { names += item.name; });
    return names;
  }

  engine::SteppedList<Item> list_;
  Index mine_;  // the index of the one owner most tests need
};

TEST_F(SteppedListTest, AStepThatRemovesALaterItemSkipsItAndKeepsItsPlace) {
  for (const char* name : {"a", "b", "c"}) list_.add({name}, mine_);
  EXPECT_EQ(stepNames([this](Item& item) {
              if (item.name == "a")
                list_.remove(*list_.find([](const Item& i) { return i.name == "b"; }), mine_);
            }),
            "ac");
  EXPECT_EQ(liveNames(), "ac");
  EXPECT_EQ(list_.size(), 2u);
}

TEST_F(SteppedListTest, AnItemRemovingItselfIsDroppedOnceTheStepEnds) {
  list_.add({"a"}, mine_);
  Item& b = list_.add({"b"}, mine_);
  EXPECT_EQ(stepNames([this](Item& item) {
              if (item.name != "b") return;
              list_.remove(item, mine_);
              // The removed item is still readable for the rest of its own step.
              EXPECT_EQ(item.name, "b");
            }),
            "ab");
  EXPECT_TRUE(list_.find([&b](const Item& i) { return &i == &b; }) == nullptr);
  EXPECT_EQ(liveNames(), "a");
}

TEST_F(SteppedListTest, ItemsAddedDuringAStepWaitForTheNextOne) {
  list_.add({"a"}, mine_);
  // Adding reallocates the list: the item being stepped must stay where it is.
  EXPECT_EQ(stepNames([this](Item& item) {
              if (item.name == "a")
                for (int i = 0; i < 64; ++i) list_.add({"n"}, mine_);
              EXPECT_EQ(item.name.size(), 1u);
            }),
            "a");
  EXPECT_EQ(list_.size(), 65u);
  EXPECT_EQ(stepNames([](Item&) {}).substr(0, 3), "ann");
}

TEST_F(SteppedListTest, ANestedStepLeavesTheDeadForTheOuterOneToDrop) {
  for (const char* name : {"a", "b"}) list_.add({name}, mine_);
  std::string inner;
  list_.step([&](Item& item) {
    if (item.name != "a") return;
    list_.remove(item, mine_);
    list_.step([&inner](Item& i) { inner += i.name; });
  });
  EXPECT_EQ(inner, "b");
  EXPECT_EQ(liveNames(), "b");
}

TEST_F(SteppedListTest, RemovingOutsideAStepDropsAtOnce) {
  Item& a = list_.add({"a"}, mine_);
  list_.add({"b"}, mine_);
  list_.remove(a, mine_);
  EXPECT_EQ(list_.size(), 1u);
  EXPECT_EQ(stepNames([](Item&) {}), "b");
}

TEST_F(SteppedListTest, ARemovedItemLetsGoOfWhatItHoldsAtOnceOutsideAStepAndAfterOneInside) {
  const auto held = std::make_shared<int>(0);
  Index other;
  list_.add({"a", held}, mine_);
  list_.add({"b", held}, other);
  list_.add({"c", held}, other);
  Item& d = list_.add({"d", held}, mine_);
  list_.removeAll(other);
  EXPECT_EQ(held.use_count(), 3);
  EXPECT_EQ(liveNames(), "ad");
  list_.step([&](Item& item) {
    if (item.name != "a") return;
    list_.remove(d, mine_);
    EXPECT_EQ(held.use_count(), 3);
  });
  EXPECT_EQ(held.use_count(), 2);
  EXPECT_EQ(liveNames(), "a");
}

TEST_F(SteppedListTest, OneOwnersItemsAreRemovedWithoutTouchingTheOthers) {
  Index x, y;
  const auto namesOf = [](const Index& index) {
    std::string names;
    index.forEach([&names](const Item& item) { names += item.name; });
    return names;
  };
  for (const auto& [name, index] :
       {std::pair{"a", &x}, {"b", &y}, {"c", &x}, {"d", &y}, {"e", &x}}) {
    list_.add({name}, *index);
  }
  list_.remove(*x.find([](const Item& i) { return i.name == "c"; }), x);
  EXPECT_EQ(namesOf(x), "ae");
  // Removing an owner's items during a step skips its later ones and keeps the step's place.
  EXPECT_EQ(stepNames([this, &x](Item& item) {
              if (item.name == "b") list_.removeAll(x);
            }),
            "abd");
  EXPECT_TRUE(x.empty());
  EXPECT_EQ(namesOf(y), "bd");
  EXPECT_EQ(liveNames(), "bd");
  EXPECT_EQ(list_.size(), 2u);
  list_.add({"f"}, x);
  EXPECT_EQ(stepNames([](Item&) {}), "bdf");
}

}  // namespace
