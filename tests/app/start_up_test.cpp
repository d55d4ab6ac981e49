/*
 * Starts the game on settings files of chosen content, then checks both what reaches the game
 * state and what is left in the file. A test writes the file before start(), since the start event
 * is what loads it. Without a file the defaults are written; with the run mark present the file
 * must stay as it was, even where a loaded value had to be mended. The table of range cases holds
 * the mending rules, one stored set and its expected result a row.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ad_hook.h"
#include "app/game_state.h"
#include "harness/game_test.h"
#include "title/hello_world.h"

namespace {

using Values = std::map<std::string, engine::SettingsStore::Value>;

class StartUp : public harness::GameTest {
 protected:
  // Gives the number of lines when the line was never logged, so a caller must check the result
  // before using it as a position.
  std::size_t indexOf(const std::string& line) {
    const auto& lines = logLines();
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
  }
};

TEST_F(StartUp, FirstStartWritesExactlyTheFiveDefaultsAndLoadsThem) {
  ASSERT_TRUE(start());
  // Compared as a whole, so a sixth key fails the test just as a missing one does.
  const nlohmann::json expected = {{"isRunMoreThanOnce", true},
                                   {"Get_Level", 0},
                                   {"Get_Current_Level", 1},
                                   {"Get Hint", 5},
                                   {"get_Rewords", 0}};
  EXPECT_EQ(storeFileValues(), expected);
  EXPECT_FALSE(ctx().store().contains("get_Hints"));
  EXPECT_EQ(state().Level, 0);
  EXPECT_EQ(state().Current_Level_Int, 1);
  EXPECT_EQ(state().HINTS, 5);
  EXPECT_EQ(state().getRewords_1, 0);
  EXPECT_EQ(state().getRewords_2, 0);
  EXPECT_EQ(state().sound, 1);
  EXPECT_EQ(urls(), std::vector<std::string>{adUnitId()});
  // The title is looked for only after a frame has run, while the store and the state are checked
  // straight after the start event.
  frame();
  EXPECT_NE(running<HelloWorld>(), nullptr);
  EXPECT_EQ(scene()->name(), "HelloWorld");
}

TEST_F(StartUp, LaterStartWritesNothingAndLoadsTheStore) {
  // The two hint keys hold different numbers on purpose: HINTS must be the 9 of "Get Hint" and not
  // the 1 of get_Hints.
  const nlohmann::json seeded = {{"isRunMoreThanOnce", true}, {"Get_Level", 3},
                                 {"Get_Current_Level", 4},    {"Get Hint", 9},
                                 {"get_Rewords", 250},        {"get_Hints", 1}};
  writeStoreValues(seeded);
  ASSERT_TRUE(start());
  EXPECT_EQ(storeFileValues(), seeded);
  EXPECT_EQ(ctx().store().values().size(), seeded.size());
  EXPECT_EQ(state().Level, 3);
  EXPECT_EQ(state().Current_Level_Int, 4);
  EXPECT_EQ(state().HINTS, 9);
  EXPECT_EQ(state().getRewords_1, 250);
  EXPECT_EQ(state().getRewords_2, 250);
}

TEST_F(StartUp, AFullFileKeepsEveryKeyOfTheGameEvenOnesThisRunNeverReads) {
  // get_Hints is read only at a case's verdict, and this run never gets there. The foreign keys'
  // 1E5 is written back as 100000.0, so the file would pass its limit with them all.
  std::string text =
      R"({"version":1,"values":{"isRunMoreThanOnce":true,"Get_Level":3,"Get_Current_Level":4,)"
      R"("Get Hint":9,"get_Rewords":250,"get_Hints":1)";
  // As read, the foreign keys take 963,890 bytes, under the limit of 1,048,576. With 100000.0 for
  // 1E5 each grows by 5 bytes, 375,000 in all, which makes 1,338,890 and passes it.
  for (int i = 0; i < 75000; ++i) text += ",\"f" + std::to_string(i) + "\":1E5";
  writeStoreFile(text + "}}");
  ASSERT_TRUE(start());
  const nlohmann::json values = storeFileValues();
  // 75,000 foreign keys and the game's 6 make 75,006. Fewer shows that the limit was really met;
  // otherwise the checks below would prove nothing.
  EXPECT_LT(values.size(), 75006u) << "some foreign keys were left out";
  for (const char* key :
       {"isRunMoreThanOnce", "Get_Level", "Get_Current_Level", "Get Hint", "get_Rewords"}) {
    EXPECT_TRUE(values.contains(key)) << key;
  }
  EXPECT_EQ(values["get_Hints"], 1);
}

TEST_F(StartUp, LoadLogsFollowTheTitleCreationInOrder) {
  writeStoreValues({{"isRunMoreThanOnce", true},
                    {"Get_Level", 2},
                    {"Get_Current_Level", 3},
                    {"Get Hint", 7},
                    {"get_Rewords", 40}});
  ASSERT_TRUE(start());
  // The get_Rewords_1 line is expected twice, so the lines are compared as one run from the first
  // of them on; looking each one up alone would miss a lost repeat.
  const std::vector<std::string> loadLines = {"Get_Level=======2", "Current_Level_Int===3",
                                              "get_Rewords_1=======40", "get_Rewords_1=======40",
                                              "Extra Hint===================7"};
  const std::size_t first = indexOf(loadLines[0]);
  // Stops the test before the iterators below could pass the end. With 20 log lines, first may be
  // at most 15; a line that was not found gives 20 and fails here.
  ASSERT_LT(first + loadLines.size(), logLines().size() + 1);
  const std::vector<std::string> seen(
      logLines().begin() + static_cast<std::ptrdiff_t>(first),
      logLines().begin() + static_cast<std::ptrdiff_t>(first + loadLines.size()));
  EXPECT_EQ(seen, loadLines);
  // The title's creation step ran before the store was read.
  EXPECT_LT(indexOf("Height=768.000000"), first);
}

// One stored set of values and the three numbers the game should hold after loading it.
struct RangeCase {
  const char* name;
  nlohmann::json stored;  // besides the run mark
  int level, currentLevel, hints;
  friend std::ostream& operator<<(std::ostream& out, const RangeCase& c) { return out << c.name; }
};

class OutOfRangeLoad : public StartUp, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(OutOfRangeLoad, IsMendedInMemoryOnly) {
  nlohmann::json values = GetParam().stored;
  // Added to every set, since without the mark the start would count as a first run and write the
  // defaults.
  values["isRunMoreThanOnce"] = true;
  writeStoreValues(values);
  ASSERT_TRUE(start());
  EXPECT_EQ(state().Level, GetParam().level);
  EXPECT_EQ(state().Current_Level_Int, GetParam().currentLevel);
  EXPECT_EQ(state().HINTS, GetParam().hints);
  // The mended numbers stay out of the file: a stored level of 13 loads as 0 but is still 13
  // there.
  EXPECT_EQ(storeFileValues(), values);  // nothing extra is written
}

// The rows expect a level outside 0 to 12 to load as 0. A current level outside 1 to 12 becomes
// the loaded level plus one, so 4 gives 5, but 1 when that would pass 12. Negative or absent hints
// load as 0, while hints stored as text load as the default 5. A number such as 6.0 is kept by the
// JSON library as a floating one, so it counts as the wrong kind although it is whole.
const RangeCase kRangeCases[] = {
    {"InRangeEdges",
     {{"Get_Level", 12}, {"Get_Current_Level", 12}, {"Get Hint", 0}, {"get_Rewords", 0}},
     12,
     12,
     0},
    {"LevelTooHigh",
     {{"Get_Level", 13}, {"Get_Current_Level", 5}, {"Get Hint", 5}, {"get_Rewords", 0}},
     0,
     5,
     5},
    {"LevelNegative",
     {{"Get_Level", -2}, {"Get_Current_Level", 3}, {"Get Hint", 5}, {"get_Rewords", 0}},
     0,
     3,
     5},
    {"CurrentZero",
     {{"Get_Level", 4}, {"Get_Current_Level", 0}, {"Get Hint", 5}, {"get_Rewords", 0}},
     4,
     5,
     5},
    {"CurrentPastLastCase",
     {{"Get_Level", 12}, {"Get_Current_Level", 13}, {"Get Hint", 5}, {"get_Rewords", 0}},
     12,
     1,
     5},
    {"BothBroken",
     {{"Get_Level", 40}, {"Get_Current_Level", -1}, {"Get Hint", 5}, {"get_Rewords", 0}},
     0,
     1,
     5},
    {"HintsNegative",
     {{"Get_Level", 2}, {"Get_Current_Level", 3}, {"Get Hint", -4}, {"get_Rewords", 0}},
     2,
     3,
     0},
    {"OnlyTheRunMark", nlohmann::json::object(), 0, 1, 0},
    // Values of a kind the game does not read: that key alone falls back, the rest is kept.
    {"LevelAFraction",
     {{"Get_Level", 6.0}, {"Get_Current_Level", 7}, {"Get Hint", 3}, {"get_Rewords", 2}},
     0,
     7,
     3},
    {"CurrentAFraction",
     {{"Get_Level", 5}, {"Get_Current_Level", 6.0}, {"Get Hint", 2}, {"get_Rewords", 2}},
     5,
     6,
     2},
    {"CurrentBeyond32Bits",
     {{"Get_Level", 12}, {"Get_Current_Level", 4294967297LL}, {"Get Hint", 2}, {"get_Rewords", 2}},
     12,
     1,
     2},
    {"HintsAsText",
     {{"Get_Level", 3}, {"Get_Current_Level", 4}, {"Get Hint", "7"}, {"get_Rewords", 2}},
     3,
     4,
     5},
};

INSTANTIATE_TEST_SUITE_P(Stores, OutOfRangeLoad, ::testing::ValuesIn(kRangeCases),
                         [](const ::testing::TestParamInfo<RangeCase>& param) {
                           // gtest wants these names unique and free of spaces and punctuation, so
                           // a new row needs such a name.
                           return std::string(param.param.name);
                         });

// The mark is text here and not true, yet its presence alone must count. Taking it for a first run
// would replace level 4 and the rest with the defaults.
TEST_F(StartUp, AnOddRunMarkIsStillAnEarlierRun) {
  const nlohmann::json values = {{"isRunMoreThanOnce", "yes"},
                                 {"Get_Level", 4},
                                 {"Get_Current_Level", 5},
                                 {"Get Hint", 2},
                                 {"get_Rewords", 1}};
  writeStoreValues(values);
  ASSERT_TRUE(start());
  EXPECT_EQ(state().Level, 4);
  EXPECT_EQ(state().Current_Level_Int, 5);
  EXPECT_EQ(state().HINTS, 2);
  EXPECT_EQ(state().getRewords_1, 1);
  EXPECT_EQ(storeFileValues(), values) << "no first-run defaults over the progress";
}

}  // namespace
