// Plays Crime_Scene_7 through the built headless runner, the way QA scripts do, and reads the
// trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/harness/headless_process.h"

namespace {

std::size_t countEvents(const harness::HeadlessRun& run, const std::string& prefix) {
  const auto trace = run.trace();
  return static_cast<std::size_t>(std::count_if(trace.begin(), trace.end(), [&](const auto& line) {
    return line.event.rfind(prefix, 0) == 0;
  }));
}

TEST(HeadlessSearchScript, CaseSevenFromItsStartToTheSecondScene) {
  const harness::HeadlessRun run =
      harness::runHeadlessBinary("--start Crime_Scene_7 --script " DETECTIVE_SOURCE_DIR
                                 "/tests/cases/search/scripts/case7_search.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const auto started = run.first("scene HelloWorld -> Crime_Scene_7");
  ASSERT_TRUE(started);
  const auto music = run.first("audio effect-play \"Play area BG MUSIC.mp3\" loop");
  ASSERT_TRUE(music);

  // The miss costs 5 and sounds wrong; each of the ten finds sounds right and counts.
  const auto miss = run.first("audio effect-play \"wrong answer.mp3\" once", 1.0);
  ASSERT_TRUE(miss);
  EXPECT_DOUBLE_EQ(miss->time, 1.0);
  EXPECT_TRUE(run.first("log =====-5"));
  EXPECT_EQ(countEvents(run, "audio effect-play \"Correct.mp3\" once"), 10u);
  const auto win = run.first("log you win");
  ASSERT_TRUE(win);
  EXPECT_TRUE(run.first("log right count is 10"));

  // The evidence popup calls the ad hook and clicks; its active item stops the scene music and
  // loops the post-mortem sound until the Next button fades to the second scene.
  const auto adHook = run.first("url ", win->time);
  ASSERT_TRUE(adHook);
  EXPECT_DOUBLE_EQ(adHook->time, win->time);
  const auto postmortem = run.first("audio effect-play \"postmortem.mp3\" loop", win->time);
  ASSERT_TRUE(postmortem);
  const auto stopMusic = run.first("audio effect-stop id=", win->time);
  ASSERT_TRUE(stopMusic);
  EXPECT_LE(stopMusic->time, postmortem->time);

  const auto next = run.first("scene Crime_Scene_7 -> Crime_Scene_7_2 fade=1.0", postmortem->time);
  ASSERT_TRUE(next) << "no fade to the second scene";
  EXPECT_GE(next->time, postmortem->time + 5.0);
  EXPECT_EQ(run.out.back().substr(run.out.back().find(' ') + 1), "quit");
}

}  // namespace
