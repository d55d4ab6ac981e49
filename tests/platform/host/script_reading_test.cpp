// A script is read a line at a time: a line over the limit is refused with its number, from text or
// from a stream, and a stream is read no further than that line.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>

#include "platform/host/script.h"

namespace {

constexpr std::size_t kLongest = engine::kLongestScriptLine;

// A comment line of exactly `bytes` bytes (its line break not counted).
std::string commentLine(std::size_t bytes) {
  return "#" + std::string(bytes - 1, 'x');
}

std::string repeated(std::size_t times, const std::string& line) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += line;
  return text;
}

// The outcome of a script as text and as a stream: the commands' lines, or the error.
std::string outcome(const std::optional<std::vector<engine::ScriptCommand>>& commands,
                    const std::string& error) {
  if (!commands) return error;
  std::string lines;
  for (const auto& c : *commands) lines += std::to_string(c.line) + " ";
  return lines;
}

TEST(ScriptReading, ALineOverTheLimitIsRefusedWithItsNumberFromTextOrStream) {
  const std::string tooLong = ": line is longer than 65536 bytes";
  struct Case {
    const char* what;
    std::string text;
    std::string outcome;
  };
  const Case cases[] = {
      {"a line at the limit", "tap 1 2\n" + commentLine(kLongest) + "\nwait 1\n", "1 3 "},
      {"a line one byte over", "tap 1 2\n" + commentLine(kLongest + 1) + "\nwait 1\n",
       "script line 2" + tooLong},
      {"the last line, without a line break", "wait 1\n" + commentLine(kLongest + 1),
       "script line 2" + tooLong},
      {"a carriage return counts", commentLine(kLongest) + "\r\n", "script line 1" + tooLong},
      {"a long word is refused for its length, not quoted",
       "tap " + std::string(kLongest, '9') + " 1\n", "script line 1" + tooLong},
      // Lines that straddle the pieces a stream is read in keep their numbers.
      {"many lines, then a bad one", repeated(5000, "tap 1 2 # fine\n") + "wait soon\n",
       "script line 5001: \"soon\" is not a number"},
      {"long lines just under the limit",
       repeated(3, commentLine(kLongest) + "\n") + "tap 1 2\n" + commentLine(kLongest), "4 "},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto commands = engine::parseScript(c.text, &error);
    EXPECT_EQ(outcome(commands, error), c.outcome) << c.what << " (text)";

    std::istringstream in(c.text);
    const engine::ScriptReading reading = engine::readScript(in);
    EXPECT_FALSE(reading.unreadable) << c.what;
    EXPECT_EQ(outcome(reading.commands, reading.error), c.outcome) << c.what << " (stream)";
  }
}

// Every command is parsed before the run starts, so their number is what bounds a script's memory;
// comments and blank lines cost nothing and do not count.
TEST(ScriptReading, AScriptHoldsAtMostAMillionCommands) {
  const std::size_t most = engine::kMostScriptCommands;
  std::string error;
  const auto atTheLimit =
      engine::parseScript("# many waits\n\n" + repeated(most, "wait 0\n"), &error);
  ASSERT_TRUE(atTheLimit) << error;
  EXPECT_EQ(atTheLimit->size(), most);

  std::istringstream oneMore(repeated(most + 1, "wait 0\n"));
  const engine::ScriptReading reading = engine::readScript(oneMore);
  EXPECT_FALSE(reading.commands);
  EXPECT_EQ(reading.error, "script line 1000001: a script has at most 1000000 commands");
}

// A stream of one endless line that counts how much of it was read.
class EndlessLine : public std::streambuf {
 public:
  std::size_t given = 0;

 protected:
  int_type underflow() override {
    given += buffer_.size();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    return traits_type::to_int_type('x');
  }

 private:
  std::string buffer_ = std::string(4096, 'x');
};

TEST(ScriptReading, AStreamIsReadNoFurtherThanTheLineOverTheLimit) {
  EndlessLine endless;
  std::istream in(&endless);
  const engine::ScriptReading reading = engine::readScript(in);
  EXPECT_FALSE(reading.commands);
  EXPECT_EQ(reading.error, "script line 1: line is longer than 65536 bytes");
  EXPECT_LT(endless.given, 2 * kLongest);
}

// A stream whose reading fails after its first line.
class FailingAfterALine : public std::streambuf {
 protected:
  int_type underflow() override {
    if (given_) throw std::runtime_error("the disk went away");
    given_ = true;
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::string line_ = "tap 1 2\n";
  bool given_ = false;
};

TEST(ScriptReading, AStreamThatFailsIsUnreadableNotABadLine) {
  FailingAfterALine failing;
  std::istream in(&failing);
  const engine::ScriptReading reading = engine::readScript(in);
  EXPECT_TRUE(reading.unreadable);
  EXPECT_FALSE(reading.commands);
  EXPECT_EQ(reading.error, "read error");
}

}  // namespace
