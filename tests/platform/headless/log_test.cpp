/*
 * Checks the path of a log line from a printf-style call to the sink that receives it, first on a
 * logger of its own and then through the free log function. The free function writes to the logger
 * of the current context, so those tests create and end contexts in different orders and look at
 * which list each line lands in.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/context.h"

namespace {

TEST(Logger, OneFormattedLineACall) {
  std::vector<std::string> lines;
  engine::Logger logger([&lines](std::string_view line) { lines.emplace_back(line); });
  logger.printf("X==>%f,Y==%f", 512.0, 270.0);
  logger.printf("Extra Hint===================%d", 5);
  logger.printf("ends with a newline\n");
  logger.printf("%s", "");
  // One call gives one line: the line break inside becomes a space, and the CR LF at the end is
  // dropped.
  logger.printf("two\nparts\r\n");
  logger.write("plain");
  // Long enough that formatting into a small fixed buffer would cut it; the "!" at the end shows
  // that the tail arrived too.
  const std::string longText(10000, 'a');
  logger.printf("%s!", longText.c_str());

  // Stops the test on a wrong count, since the lines below index up to 6.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "X==>512.000000,Y==270.000000");
  EXPECT_EQ(lines[1], "Extra Hint===================5");
  EXPECT_EQ(lines[2], "ends with a newline");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "two parts");
  EXPECT_EQ(lines[5], "plain");
  EXPECT_EQ(lines[6], longText + "!");
}

TEST(Logger, WithoutASinkLinesAreDropped) {
  engine::Logger logger;
  logger.printf("nobody listens %d", 1);
  logger.write("nor here");
  std::vector<std::string> lines;
  logger.setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  logger.printf("heard %d", 2);
  // Nothing was kept back for a sink that comes later.
  EXPECT_EQ(lines, std::vector<std::string>{"heard 2"});
}

TEST(Logger, TheFreeLogWritesToTheCurrentContext) {
  std::vector<std::string> outer;
  std::vector<std::string> inner;
  engine::ContextConfig outerConfig;
  outerConfig.logSink = [&outer](std::string_view line) { outer.emplace_back(line); };
  engine::Context first(std::move(outerConfig));
  engine::log("first %d", 1);
  {
    engine::ContextConfig innerConfig;
    innerConfig.logSink = [&inner](std::string_view line) { inner.emplace_back(line); };
    // Becomes current when built. At the end of the block it is destroyed, and the log must go
    // back to the first context.
    engine::Context second(std::move(innerConfig));
    engine::log("second %d", 2);
  }
  engine::log("first again");
  EXPECT_EQ(outer, (std::vector<std::string>{"first 1", "first again"}));
  EXPECT_EQ(inner, std::vector<std::string>{"second 2"});
}

// The context registers its logger with the log; one that ends while not current must not leave
// the log writing to it.
TEST(Logger, TheFreeLogFollowsContextsThatEndOutOfOrder) {
  std::vector<std::string> outer;
  std::vector<std::string> inner;
  const auto recordInto = [](std::vector<std::string>& lines) {
    engine::ContextConfig config;
    config.logSink = [&lines](std::string_view line) { lines.emplace_back(line); };
    return config;
  };
  engine::Context first(recordInto(outer));
  auto middle = std::make_unique<engine::Context>(engine::ContextConfig{});
  auto last = std::make_unique<engine::Context>(recordInto(inner));
  // Ends a context that is not the current one. The log must stay with the last, and when that
  // ends too, fall back past the destroyed middle one to the first.
  middle.reset();
  engine::log("to the last");
  last.reset();
  engine::log("to the first");
  EXPECT_EQ(inner, std::vector<std::string>{"to the last"});
  EXPECT_EQ(outer, std::vector<std::string>{"to the first"});
}

TEST(LoggerDeathTest, TheFreeLogWithNoContextAbortsWithAClearMessage) {
  // The death test means something only if no earlier test left a context alive. The call itself
  // runs in a child process, whose error output must contain the message.
  ASSERT_FALSE(engine::hasContext());
  EXPECT_DEATH(engine::log("lost"), "no logger is current");
}

}  // namespace
