/*
 * Feeds script texts to the parser and compares either the resulting commands, with their line
 * numbers, or the exact error message. Small helpers build the expected commands, and outcomeOf
 * runs the same text through both the string parser and the stream reader to hold them to one
 * result. A script is accepted as a whole or not at all: the first bad line yields no commands,
 * just its error.
 */
#include "platform/host/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Leaves the other fields at their defaults, so comparing whole commands also catches a parser
// that fills in a field the command doesn't use.
ScriptCommand command(Kind kind, int line) {
  ScriptCommand c;
  c.kind = kind;
  c.line = line;
  return c;
}

ScriptCommand at(Kind kind, int line, float x, float y) {
  ScriptCommand c = command(kind, line);
  c.from = {x, y};
  return c;
}

TEST(ScriptParser, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  const char* text =
      "# from the title into the map\n"
      "\n"
      "tap 512 270\n"
      "  down 1.5 2   # trailing comment\n"
      "move 3 4\r\n"
      "up 5 6\n"
      "drag 10 20 30 40\n"
      "drag 10 20 30 40 3\n"
      "wait 0.25\n"
      "back\n"
      "background\n"
      "foreground\n"
      "dump\n"
      "quit";
  std::string error;
  const auto commands = engine::parseScript(text, &error);
  ASSERT_TRUE(commands) << error;

  ScriptCommand drag = at(Kind::Drag, 7, 10, 20);
  drag.to = {30, 40};
  // Copied after the end point is set, so both drags share it and differ only in line and steps.
  ScriptCommand dragSteps = drag;
  dragSteps.line = 8;
  dragSteps.steps = 3;
  ScriptCommand wait = command(Kind::Wait, 9);
  wait.seconds = 0.25;
  const std::vector<ScriptCommand> expected = {at(Kind::Tap, 3, 512, 270),
                                               at(Kind::Down, 4, 1.5f, 2),
                                               at(Kind::Move, 5, 3, 4),
                                               at(Kind::Up, 6, 5, 6),
                                               drag,
                                               dragSteps,
                                               wait,
                                               command(Kind::Back, 10),
                                               command(Kind::Background, 11),
                                               command(Kind::Foreground, 12),
                                               command(Kind::Dump, 13),
                                               command(Kind::Quit, 14)};
  EXPECT_EQ(*commands, expected);
  // The expected drag carries the struct's own default, so the comparison above would not notice
  // if that default changed. This line pins the number itself.
  EXPECT_EQ(expected[4].steps, 10) << "a drag without steps takes ten";
}

TEST(ScriptParser, AnEmptyScriptIsNoCommands) {
  std::string error;
  const auto commands = engine::parseScript("\n# nothing\n   \n", &error);
  // No commands is a success with an empty list, which differs from the empty optional of a failed
  // parse.
  ASSERT_TRUE(commands);
  EXPECT_TRUE(commands->empty());
}

TEST(ScriptParser, ReportsTheFirstBadLineWithItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tap 1 2\njump 3 4\n", "script line 2: unknown command \"jump\""},
      {"# c\n\ntap 1\n", "script line 3: tap takes 2 numbers, got 1"},
      {"tap 1 2 3\n", "script line 1: tap takes 2 numbers, got 3"},
      {"tap one 2\n", "script line 1: \"one\" is not a number"},
      {"tap 1 nan\n", "script line 1: \"nan\" is not a number"},
      {"drag 1 2 3\n", "script line 1: drag takes 4 or 5 numbers, got 3"},
      {"drag 1 2 3 4 0\n", "script line 1: drag steps must be a whole number from 1 to 100000"},
      {"drag 1 2 3 4 2.5\n", "script line 1: drag steps must be a whole number from 1 to 100000"},
      {"wait -1\n", "script line 1: wait needs seconds from 0 to 1000000"},
      {"wait\n", "script line 1: wait takes 1 number, got 0"},
      {"back now\n", "script line 1: back takes 0 numbers, got 1"},
      {"tap 1 2\r\nTAP 1 2\r\n", "script line 2: unknown command \"TAP\""},
      {"tap 1 2 # fine\nwait 1 # fine\nquit 3\n", "script line 3: quit takes 0 numbers, got 1"},
      // Coordinates beyond what a float holds once scaled to a window.
      {"tap 1e39 100\n", "script line 1: coordinates must be from -1000000 to 1000000"},
      {"down 0 -1000001\n", "script line 1: coordinates must be from -1000000 to 1000000"},
      {"drag 0 0 10 4.7e39 5\n", "script line 1: coordinates must be from -1000000 to 1000000"},
      {"drag -1e300 0 10 10\n", "script line 1: coordinates must be from -1000000 to 1000000"},
      // What the line quotes shows its control characters escaped, never raw on the terminal.
      {"\x1b[2Jjump 3 4\n", "script line 1: unknown command \"\\x1b[2Jjump\""},
      {"tap 1\x07 2\n", "script line 1: \"1\\x07\" is not a number"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::parseScript(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// The line numbers of the commands, or the error: from the text whole and from a stream, as the
// hosts read a file or standard input.
std::string outcomeOf(const std::string& text) {
  std::string error;
  const auto commands = engine::parseScript(text, &error);
  std::string lines;
  if (commands) {
    for (const ScriptCommand& c : *commands) lines += std::to_string(c.line) + " ";
  }
  std::istringstream in(text);
  // Both ways of reading must agree on commands and error alike; a difference is reported here,
  // whichever result the caller then compares.
  const engine::ScriptReading reading = engine::readScript(in);
  EXPECT_EQ(reading.commands, commands) << text;
  EXPECT_EQ(reading.error, error) << text;
  // For a good script the result is its line numbers, each followed by a space, as in "1 2 "; a
  // script without commands gives an empty string.
  return commands ? lines : error;
}

TEST(ScriptParser, OneByteOrderMarkAtTheStartIsSkippedAndInvisibleCharactersAreShownEscaped) {
  const std::string mark = "\xef\xbb\xbf";
  const std::pair<std::string, std::string> cases[] = {
      {mark + "wait 1\ntap 1 2\n", "1 2 "},
      {mark + "# from the title\r\nwait 1\r\n", "2 "},
      {mark, ""},
      {mark + mark + "wait 1\n", "script line 1: unknown command \"\\ufeffwait\""},
      {"wait 1\n" + mark + "wait 2\n", "script line 2: unknown command \"\\ufeffwait\""},
      {" " + mark + "wait 1\n", "script line 1: unknown command \"\\ufeffwait\""},
      {"wa\xe2\x80\x8bit 1\n", "script line 1: unknown command \"wa\\u200bit\""},
      {"tap 1\xe2\x80\xae"
       "2 3\n",
       "script line 1: \"1\\u202e2\" is not a number"},
  };
  for (const auto& [text, outcome] : cases) EXPECT_EQ(outcomeOf(text), outcome) << text;
}

TEST(ScriptParser, TakesCoordinatesUpToAMillionDesignUnitsOut) {
  std::string error;
  // The limits themselves are allowed, and exponent notation works. A million is exact in a float,
  // so the points can be compared for equality.
  const auto commands = engine::parseScript("tap 1000000 -1000000\ndrag -1e6 0 0 1e6\n", &error);
  ASSERT_TRUE(commands) << error;
  EXPECT_EQ((*commands)[0].from, (engine::Point{1e6f, -1e6f}));
  EXPECT_EQ((*commands)[1].to, (engine::Point{0, 1e6f}));
}

TEST(ScriptParser, ToleratesANullErrorPointer) {
  // The error text is optional: a bad script must still give an empty result when there is nowhere
  // to put the message.
  EXPECT_FALSE(engine::parseScript("nonsense\n", nullptr));
}

}  // namespace
