// Invariants every first-scene table must keep; a transcription slip in any case fails here with
// the case number and the picture involved.

#include <cmath>
#include <set>
#include <string>

#include "cases/search/first_scene_tables.h"
#include "tests/cases/search/table_test_support.h"
#include "tests/harness/game_test.h"

namespace {

using search::ChainTable;
using search::Row;
using search::SearchTable;
using search::StartState;
using search_test::caseName;
using search_test::findRow;

// Three start states count as visible. The others used here, ScaleZero and Hidden, do not.
bool startsVisible(const Row& row) {
  return row.start == StartState::Shown || row.start == StartState::UniformScale ||
         row.start == StartState::DesignTimes;
}

// A plain gtest fixture without the engine is enough, since these checks only read the tables. The
// picture test further down needs the asset pack and so uses GameTest.
class SearchTableInvariants : public ::testing::TestWithParam<int> {
 protected:
  const SearchTable& table() const { return search::searchTable(GetParam()); }
  const ChainTable& chains() const { return search::searchChains(GetParam()); }
};

TEST_P(SearchTableInvariants, TenTargetsAllShownAtCreation) {
  int targets = 0;
  for (const Row& row : table().objects) {
    // Spares do not count towards the ten: a table of twelve rows with two spares passes.
    if (row.spare) continue;
    ++targets;
    EXPECT_EQ(row.start, StartState::Shown) << row.picture;
  }
  EXPECT_EQ(targets, 10);
  // An unknown case number yields case 7's table, so this catches a case that silently falls back
  // to it.
  EXPECT_EQ(table().caseNumber, GetParam());
}

TEST_P(SearchTableInvariants, FiveFirstTierIconsShownAndFiveFollowUpIconsAtScaleZero) {
  int shown = 0, grown = 0;
  for (const Row& row : table().icons) {
    if (row.spare) {
      // Either way of being unseen is allowed for a spare. The `continue` keeps a spare at scale
      // zero from being counted among the five follow-up icons.
      EXPECT_TRUE(row.start == StartState::ScaleZero || row.start == StartState::Hidden)
          << "spare icon " << row.picture << " must never be seen";
      continue;
    }
    if (startsVisible(row)) ++shown;
    // A non-spare icon marked Hidden raises neither counter, so it shows up as a total below five.
    if (row.start == StartState::ScaleZero) ++grown;
  }
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(grown, 5);
}

// Checks both directions. First each chain name must lead to a non-spare row and be new to its
// set; then each row must be in a set exactly when it is not a spare. The sets hold string views
// into the tables, which outlive the test body because they are returned by reference.
TEST_P(SearchTableInvariants, ChainsNameEveryTargetAndEveryNonSpareIconOnce) {
  std::set<std::string_view> chainObjects, chainIcons;
  for (const auto& slot : chains()) {
    for (auto picture : {slot.firstObject, slot.followObject}) {
      const Row* row = findRow(table().objects, picture);
      // Fatal, because the next line dereferences the row.
      ASSERT_NE(row, nullptr) << picture << " is not in the object table";
      EXPECT_FALSE(row->spare) << picture << " is a spare but sits in a chain";
      // `insert` reports false in `second` when the name is already there, which is how a picture
      // used twice is noticed.
      EXPECT_TRUE(chainObjects.insert(picture).second) << picture << " is in two chains";
    }
    const Row* first = findRow(table().icons, slot.firstIcon);
    const Row* follow = findRow(table().icons, slot.followIcon);
    ASSERT_NE(first, nullptr) << slot.firstIcon << " is not in the icon table";
    ASSERT_NE(follow, nullptr) << slot.followIcon << " is not in the icon table";
    EXPECT_TRUE(startsVisible(*first)) << slot.firstIcon;
    EXPECT_EQ(follow->start, StartState::ScaleZero) << slot.followIcon;
    EXPECT_FALSE(first->spare || follow->spare);
    EXPECT_TRUE(chainIcons.insert(slot.firstIcon).second);
    EXPECT_TRUE(chainIcons.insert(slot.followIcon).second);
    // The follow-up icon takes the first-tier icon's place in the slot when it grows.
    EXPECT_LE(std::abs(first->x - follow->x), 10.0f) << slot.firstIcon << " / " << slot.followIcon;
    // The limits are inclusive and looser vertically: a follow-up icon 10 units to the side and 15
    // up passes, while 11 to the side or 16 up fails.
    EXPECT_LE(std::abs(first->y - follow->y), 15.0f) << slot.firstIcon << " / " << slot.followIcon;
  }
  for (const Row& row : table().objects) {
    EXPECT_EQ(!row.spare, chainObjects.contains(row.picture)) << row.picture;
  }
  for (const Row& row : table().icons) {
    EXPECT_EQ(!row.spare, chainIcons.contains(row.picture)) << row.picture;
  }
}

// The comparison is strict and starts from 0, so the first icon must have a positive x and two
// slots may not share one.
TEST_P(SearchTableInvariants, SlotsRunLeftToRight) {
  float lastX = 0;
  for (const auto& slot : chains()) {
    const Row* icon = findRow(table().icons, slot.firstIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->x, lastX) << slot.firstIcon;
    lastX = icon->x;
  }
}

TEST_P(SearchTableInvariants, LoopedFamiliesMatchTheRowOrder) {
  // An empty family means the case has no numbered names to compare, so it is skipped. Otherwise
  // all rows are checked, spares included, and numbering starts at 1: row index 0 must carry
  // number 1.
  auto check = [](std::string_view family, std::span<const Row> rows) {
    if (family.empty()) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].picture, search_test::numberedPicture(family, i + 1)) << "row " << i + 1;
    }
  };
  check(table().objectFamily, table().objects);
  check(table().iconFamily, table().icons);
}

// The end of the range is exclusive, so this runs cases 1 to 12.
INSTANTIATE_TEST_SUITE_P(AllCases, SearchTableInvariants, ::testing::Range(1, 13), caseName);

// Every picture a table names must be in the asset pack, or the scene shows placeholders.
class SearchTablePictures : public harness::GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(SearchTablePictures, EveryNamedPictureIsInTheAssetPack) {
  const SearchTable& table = search::searchTable(GetParam());
  std::vector<std::string_view> names = {table.background, table.overlay,   table.evidenceA,
                                         table.evidenceB,  table.inertItem, table.activeItem,
                                         table.casePicture};
  for (const Row& row : table.objects) names.push_back(row.picture);
  for (const Row& row : table.icons) names.push_back(row.picture);
  for (auto name : names) {
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(ctx().assets().hasPicture(std::string(name))) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(AllCases, SearchTablePictures, ::testing::Range(1, 13), caseName);

// 0 and 13 are the numbers just outside the valid range. The chains are compared by address, so
// the fallback has to return case 7's own table and not an equal copy.
TEST(SearchTableLookup, UnknownCaseFallsBackToTheReference) {
  EXPECT_EQ(search::searchTable(0).caseNumber, 7);
  EXPECT_EQ(search::searchTable(13).caseNumber, 7);
  EXPECT_EQ(&search::searchChains(-1), &search::searchChains(7));
}

}  // namespace
