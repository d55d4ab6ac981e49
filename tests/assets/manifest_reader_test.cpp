/*
 * Checks the manifest parser on text held in memory, so that no case but the missing file touches
 * the disk. Well-formed text must come back as entries in input order, while a faulty line must
 * raise a ManifestError. The table of bad lines drives one parameterised test, which puts each
 * line behind the same valid start and then looks for the position and the reason in the message.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "manifest_reader.h"

namespace {

// The second argument is the source name that the error messages must repeat, which the rejection
// test looks for as "test.tsv:3:".
std::vector<assets::ManifestEntry> parse(const std::string& text) {
  std::istringstream in(text);
  return assets::parseManifest(in, "test.tsv");
}

TEST(ManifestReader, ReadsEntriesAndSkipsCommentsBlankLinesAndCarriageReturns) {
  const auto entries = parse(
      "# header comment\n"
      "\n"
      "Case_1_Bg.png\t1024\t768\tbackground\r\n"
      "Play area.png\t240\t110\tbutton\n");
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].name, "Case_1_Bg.png");
  EXPECT_EQ(entries[0].width, 1024);
  EXPECT_EQ(entries[0].height, 768);
  // This line ended in \r\n, so an exact match shows that the carriage return didn't stay on the
  // last field.
  EXPECT_EQ(entries[0].role, "background");
  // Blanks belong to names; only tabs separate fields.
  EXPECT_EQ(entries[1].name, "Play area.png");
  EXPECT_EQ(entries[1].role, "button");
}

// A manifest without lines is a valid result and not an error.
TEST(ManifestReader, EmptyInputGivesNoEntries) {
  EXPECT_TRUE(parse("").empty());
}

// One faulty line: `what` describes it and also becomes the test's name, and `messagePart` is text
// the error must contain.
struct BadManifest {
  const char* what;
  std::string_view text;  // may hold a NUL byte
  const char* messagePart;
};

class ManifestReaderRejects : public ::testing::TestWithParam<BadManifest> {};

TEST_P(ManifestReaderRejects, WithFileLineAndReason) {
  const BadManifest& bad = GetParam();
  try {
    // The comment and the valid entry put the bad line third, so the expected position also proves
    // that comment lines are counted. The valid entry's ok.png is what the duplicate case collides
    // with. Appending a string_view keeps an embedded NUL, where a C string would end at it.
    parse(std::string("# comment\nok.png\t10\t10\ticon\n").append(bad.text));
    FAIL() << "accepted " << bad.what;
  } catch (const assets::ManifestError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("test.tsv:3:"), std::string::npos) << message;
    EXPECT_NE(message.find(bad.messagePart), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, ManifestReaderRejects,
    ::testing::Values(BadManifest{"too few fields", "a.png\t10\t10\n", "expected 4"},
                      BadManifest{"too many fields", "a.png\t10\t10\ticon\tx\n", "got 5"},
                      BadManifest{"blank-separated fields", "a.png 10 10 icon\n", "got 1"},
                      BadManifest{"non-numeric width", "a.png\twide\t10\ticon\n", "width"},
                      BadManifest{"width with a unit", "a.png\t10px\t10\ticon\n", "width"},
                      BadManifest{"zero height", "a.png\t10\t0\ticon\n", "height"},
                      BadManifest{"negative height", "a.png\t10\t-4\ticon\n", "height"},
                      BadManifest{"huge width", "a.png\t100000\t10\ticon\n", "1 to 8192"},
                      BadManifest{"empty role", "a.png\t10\t10\t\n", "role"},
                      BadManifest{"empty name", "\t10\t10\ticon\n", "plain file name"},
                      BadManifest{"path separator", "sub/a.png\t10\t10\ticon\n", "plain file name"},
                      BadManifest{"parent folder", "..a.png\t10\t10\ticon\n", "plain file name"},
                      // Names the asset catalog would refuse to load.
                      BadManifest{"the folder itself", ".\t10\t10\ticon\n", "plain file name"},
                      BadManifest{"NUL byte", std::string_view("a\0.png\t10\t10\ticon\n", 19),
                                  "name \"a\\x00.png\" is not a plain file name"},
                      BadManifest{"terminal escape in a size", "a.png\t1\x1b[2J\t10\ticon\n",
                                  "width \"1\\x1b[2J\" is not"},
                      BadManifest{"duplicate name", "ok.png\t20\t20\tobject\n", "duplicate"}),
    [](const ::testing::TestParamInfo<BadManifest>& testCase) {
      // GoogleTest allows only letters, digits and underscores in these names, so "non-numeric
      // width" becomes non_numeric_width. Names must also be unique, so no two descriptions may
      // become equal after the replacement.
      std::string name = testCase.param.what;
      for (char& c : name) {
        if (c == ' ' || c == '-') c = '_';
      }
      return name;
    });

TEST(ManifestReader, MissingFileNamesThePath) {
  try {
    // A file that can't be opened must raise the same error type as a bad line, with the path in
    // its message.
    assets::readManifest("/nonexistent/manifest.tsv");
    FAIL() << "no error for a missing manifest";
  } catch (const assets::ManifestError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/manifest.tsv"), std::string::npos);
  }
}

}  // namespace
