// Invariants every second-scene table must keep, checked on the table the search machinery runs
// (switches and rows together); a transcription slip fails with the case number and the picture.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "cases/followup/followup_search_table.h"
#include "tests/cases/search/table_test_support.h"

namespace {

using search::Row;
using search::StartState;
using search_test::caseName;
using search_test::findRow;

// Cross-checks the second scenes' tables for cases 1 to 12. The fixture reads the same case three
// ways: the search table with its object and icon rows, the chains that link those rows, and the
// case data with its picture families. The parameterized tests compare these views with each other
// and with the counts written here, so a slip in one of them shows up as a disagreement. A last
// plain test covers case numbers outside the range.
struct Counts {
  int caseNumber;
  std::size_t objects;
  std::size_t icons;
};

// Entries must stay in case order, because the lookup uses the case number minus one. Counts above
// ten include spares: case 7 has 12 objects and 11 icons, so two objects and one icon belong to no
// chain.
constexpr Counts kCounts[] = {
    {1, 10, 10}, {2, 10, 10}, {3, 12, 12}, {4, 11, 12},  {5, 11, 11},  {6, 12, 12},
    {7, 12, 11}, {8, 11, 11}, {9, 12, 11}, {10, 12, 11}, {11, 12, 12}, {12, 12, 12},
};

class FollowupTableInvariants : public ::testing::TestWithParam<int> {
 protected:
  const search::SearchTable& table() const { return followup::followupSearchTable(GetParam()); }
  const search::ChainTable& chains() const { return followup::followupRows(GetParam()).chains; }
  const followup::FollowupCase& data() const { return followup::followupCase(GetParam()); }
  // Compares the picture with all four names of a slot, so objects and icons share one lookup and
  // a row counts as used whichever role it plays.
  bool inChains(std::string_view picture) const {
    for (const auto& slot : chains()) {
      if (picture == slot.firstObject || picture == slot.followObject ||
          picture == slot.firstIcon || picture == slot.followIcon) {
        return true;
      }
    }
    return false;
  }
};

TEST_P(FollowupTableInvariants, CountsAndNamesFollowTheCasesFamilies) {
  const Counts& want = kCounts[static_cast<std::size_t>(GetParam() - 1)];
  EXPECT_EQ(table().caseNumber, GetParam());
  EXPECT_EQ(data().shared.caseNumber, GetParam());
  EXPECT_EQ(table().objects.size(), want.objects);
  EXPECT_EQ(table().icons.size(), want.icons);
  // Cases 1 and 2 carry no family names, so their pictures can't be rebuilt from a number and the
  // test ends before the loops below.
  const bool named = GetParam() <= 2;
  EXPECT_EQ(data().shared.objectFamily.empty(), named);
  EXPECT_EQ(data().shared.iconFamily.empty(), named);
  EXPECT_EQ(data().overlayBeforeIcons, named);
  if (named) return;
  for (std::size_t i = 0; i < table().objects.size(); ++i) {
    // Picture numbers start at 1 while rows start at 0, so row 0 must hold picture 1. This pins
    // the row order as well as the names.
    EXPECT_EQ(table().objects[i].picture,
              search_test::numberedPicture(data().shared.objectFamily, i + 1));
  }
  for (std::size_t i = 0; i < table().icons.size(); ++i) {
    EXPECT_EQ(table().icons[i].picture,
              search_test::numberedPicture(data().shared.iconFamily, i + 1));
  }
}

TEST_P(FollowupTableInvariants, TenTargetsShownFiveIconsShownFiveWaiting) {
  int targets = 0;
  for (const Row& row : table().objects) {
    // The spare flag must be the exact opposite of chain membership, which catches both a target
    // marked spare and an unused row left unmarked.
    EXPECT_EQ(row.spare, !inChains(row.picture)) << row.picture;
    if (row.spare) continue;
    ++targets;
    EXPECT_EQ(row.start, StartState::Shown) << row.picture;
  }
  EXPECT_EQ(targets, 10);
  int shown = 0, waiting = 0;
  for (const Row& row : table().icons) {
    EXPECT_EQ(row.spare, !inChains(row.picture)) << row.picture;
    if (row.spare) continue;
    // A chain icon in some third start state adds to neither counter, so one of the two totals
    // below falls short of five.
    if (row.start == StartState::Shown) ++shown;
    if (row.start == StartState::ScaleZero) ++waiting;
  }
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(waiting, 5);
}

TEST_P(FollowupTableInvariants, EveryChainNamesRowsOfTheRightKindInOneSlotPlace) {
  std::set<std::string_view> objects;
  // Starting from zero means the first slot's icon must also lie right of x = 0.
  float lastX = 0;
  for (const auto& slot : chains()) {
    const Row* firstObject = findRow(table().objects, slot.firstObject);
    const Row* followObject = findRow(table().objects, slot.followObject);
    const Row* firstIcon = findRow(table().icons, slot.firstIcon);
    const Row* followIcon = findRow(table().icons, slot.followIcon);
    // These four checks are fatal because the rows are dereferenced further down.
    ASSERT_NE(firstObject, nullptr) << slot.firstObject;
    ASSERT_NE(followObject, nullptr) << slot.followObject;
    ASSERT_NE(firstIcon, nullptr) << slot.firstIcon;
    ASSERT_NE(followIcon, nullptr) << slot.followIcon;
    objects.insert(slot.firstObject);
    objects.insert(slot.followObject);
    EXPECT_EQ(firstIcon->start, StartState::Shown) << slot.firstIcon;
    EXPECT_EQ(followIcon->start, StartState::ScaleZero) << slot.followIcon;
    // The waiting icon takes over its predecessor's place, so their x values must differ by less
    // than 10. Icons at 200 and 209 pass, 200 and 210 fail.
    EXPECT_LT(std::abs(firstIcon->x - followIcon->x), 10.0f) << slot.firstIcon;
    // Slots run from left to right.
    EXPECT_GT(firstIcon->x, lastX) << slot.firstIcon;
    lastX = firstIcon->x;
  }
  // Five slots give ten names, and the set drops duplicates, so an object used in two places would
  // leave nine.
  EXPECT_EQ(objects.size(), 10u);
}

TEST_P(FollowupTableInvariants, TheSecondScenesNeverCallTheAdHook) {
  EXPECT_FALSE(table().adHookOnPause);
  EXPECT_FALSE(table().adHookInWrongPanel);
  EXPECT_FALSE(table().adHookOnEvidence);
  EXPECT_FALSE(table().postmortemLoop);
  EXPECT_EQ(table().investigationScreen, GetParam() == 9);
  EXPECT_EQ(table().winDelaySeconds, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(AllCases, FollowupTableInvariants, ::testing::Range(1, 13), caseName);

TEST(FollowupTableLookup, ACaseOutOfRangeFallsBackToCaseTen) {
  EXPECT_EQ(followup::followupCase(0).shared.caseNumber, 10);
  EXPECT_EQ(followup::followupCase(13).shared.caseNumber, 10);
  EXPECT_EQ(followup::followupSearchTable(-4).caseNumber, 10);
  // Compares addresses, so the fallback has to hand out case 10's own rows and not an equal copy.
  EXPECT_EQ(&followup::followupRows(99), &followup::followupRows(10));
}

}  // namespace
