/*
 * Checks how a list of command-line words becomes the options of a headless run, and that frame
 * lengths add up without drift. The parser hands back an empty result and fills the error string
 * when it refuses, so the tests either read the options or compare the exact message. The frame
 * clock is stepped for forty seconds' worth of frames at several rates.
 */
#include "platform/headless/headless_options.h"

#include <gtest/gtest.h>

#include "platform/host/frame_clock.h"

namespace {

TEST(HeadlessOptions, ReadsEveryFlag) {
  std::string error;
  const auto options = engine::parseHeadlessOptions(
      {"--window", "800x600", "--assets", "/a", "--store", "/s.json", "--script", "-", "--seconds",
       "2.5", "--fps", "30", "--start", "Map_View"},
      &error);
  // An assertion rather than an expectation, because the lines below dereference the result and an
  // empty one must end the test here.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->window, (engine::Size{800, 600}));
  EXPECT_EQ(options->assets, "/a");
  EXPECT_EQ(options->store, "/s.json");
  EXPECT_EQ(options->script, "-");
  EXPECT_EQ(options->seconds, 2.5);
  EXPECT_EQ(options->fps, 30);
  EXPECT_EQ(options->start, "Map_View");
}

TEST(HeadlessOptions, DefaultsToTheDesignWindowAndSixtyFrames) {
  std::string error;
  const auto options = engine::parseHeadlessOptions({"--seconds", "1"}, &error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->window, (engine::Size{1024, 768}));
  EXPECT_EQ(options->fps, 60);
  EXPECT_TRUE(options->assets.empty());
  // Store and start stay unset when not given, which differs from an empty value: giving either
  // one an empty string is refused further down.
  EXPECT_FALSE(options->store);
  EXPECT_FALSE(options->start);
}

TEST(HeadlessOptions, HelpIsTakenLongOrShortAmongOtherOptionsButNotAsAValue) {
  const std::vector<std::string> asks[] = {
      {"--help"}, {"-h"}, {"--seconds", "1", "-h"}, {"--store", "/s.json", "--help"}};
  for (const auto& args : asks) {
    std::string error;
    const auto options = engine::parseHeadlessOptions(args, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->help) << args.back();
  }
  std::string error;
  // Directly after an option that takes a value, -h is that value and no request for help. In the
  // first two rows above, help alone is accepted, although an empty list is refused for having
  // nothing to run.
  const auto options = engine::parseHeadlessOptions({"--script", "-h"}, &error);
  ASSERT_TRUE(options) << error;
  EXPECT_FALSE(options->help);
  EXPECT_EQ(options->script, "-h");
}

TEST(HeadlessOptions, RefusesBadArgumentsWithAClearReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Rows with a bad value and no --seconds or --script still expect the message about the value,
  // so that complaint comes before "nothing to run". "-1" is taken as the value of --seconds and
  // fails on its range, not as a missing value. The escape character in an unknown option must
  // come back as the four visible characters \x1b, so that printing the message cannot drive a
  // terminal.
  const Case cases[] = {
      {{}, "nothing to run: give --script FILE (or -) or --seconds S"},
      {{"--speed", "2"}, "unknown option \"--speed\""},
      {{"--sp\x1b[2Jeed", "2"}, "unknown option \"--sp\\x1b[2Jeed\""},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "-1"}, "--seconds needs a number of seconds from 0 to 1000000"},
      {{"--seconds", "soon"}, "--seconds needs a number of seconds from 0 to 1000000"},
      {{"--window", "1024"}, "--window needs WxH with positive whole numbers, e.g. 1024x768"},
      {{"--window", "0x768"}, "--window needs WxH with positive whole numbers, e.g. 1024x768"},
      {{"--window", "10x20x30"}, "--window needs WxH with positive whole numbers, e.g. 1024x768"},
      {{"--fps", "0", "--seconds", "1"}, "--fps needs a whole number from 1 to 1000"},
      {{"--fps", "29.97"}, "--fps needs a whole number from 1 to 1000"},
      // An empty path would send the progress nowhere without a word.
      {{"--store", "", "--seconds", "1"}, "--store needs a file name"},
      {{"--script", ""}, "--script needs a file name, or - for standard input"},
      {{"--assets", "", "--seconds", "1"}, "--assets needs a folder"},
      {{"--start", "", "--seconds", "1"}, "--start needs a screen name"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::parseHeadlessOptions(c.args, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(FrameClock, FramesAreWholeMicrosecondsThatAddUpExactly) {
  const int rates[] = {60, 30, 24, 7, 1};
  for (int fps : rates) {
    engine::FrameClock clock(fps);
    const engine::Micros nominal = engine::kMicrosPerSecond / fps;
    engine::Micros total = 0;
    for (int i = 0; i < fps * 40; ++i) {
      const engine::Micros dt = clock.next();
      // A second rarely divides evenly by the rate, so some frames run one microsecond longer. At
      // 60 fps the nominal frame is 16666, and 2400 of them fall 1600 short of 40 seconds, so 1600
      // frames must take 16667.
      EXPECT_TRUE(dt == nominal || dt == nominal + 1) << fps << " fps: " << dt;
      total += dt;
    }
    EXPECT_EQ(total, 40 * engine::kMicrosPerSecond) << fps << " fps";
  }
}

}  // namespace
