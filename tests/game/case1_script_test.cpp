// Case 1 played from the title to the case map through the built headless runner, the way QA runs
// scripts. The script, tests/game/scripts/case1.txt, doubles as a demo: every tap is commented.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/headless_process.h"

namespace {

std::vector<std::string> eventsStartingWith(const harness::HeadlessRun& run,
                                            const std::string& prefix) {
  std::vector<std::string> events;
  for (const harness::TraceLine& line : run.trace()) {
    if (line.event.rfind(prefix, 0) == 0) events.push_back(line.event);
  }
  return events;
}

TEST(CaseOneScript, PlaysFromTheTitleThroughAllThreeScenesBackToTheMap) {
  const harness::HeadlessRun run =
      harness::runHeadlessBinary("--script " DETECTIVE_SOURCE_DIR "/tests/game/scripts/case1.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::vector<std::string> expected = {
      "scene -> HelloWorld",
      "scene HelloWorld -> Map_View",
      "scene Map_View -> Crime_Scene_1",
      "scene Crime_Scene_1 -> Crime_Scene_1_2 fade=1.0",
      "scene Crime_Scene_1_2 -> Crime_Scene_1_3 fade=0.5",
      "scene Crime_Scene_1_3 -> Map_View fade=15.0",
  };
  EXPECT_EQ(eventsStartingWith(run, "scene "), expected);

  // The second Next unlocks case 2 and saves the progress at once, well before the map returns.
  const auto unlock = run.first("log Current_Level_Int==================2");
  ASSERT_TRUE(unlock) << "the second Next did not unlock case 2";
  const auto flush = run.first("store flush", unlock->time);
  ASSERT_TRUE(flush) << "no store flush after the second Next";
  EXPECT_DOUBLE_EQ(flush->time, unlock->time);
  const auto backOnMap = run.first("scene Crime_Scene_1_3 -> Map_View");
  ASSERT_TRUE(backOnMap);
  EXPECT_LT(flush->time, backOnMap->time);
  EXPECT_EQ(run.out.back().substr(run.out.back().find(' ') + 1), "quit");
}

}  // namespace
