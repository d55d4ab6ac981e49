// The committed manual pages against the programs' own --help: each page documents exactly the
// options its program takes, so a new, renamed or dropped option cannot leave the page behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/files/whole_file.h"
#include "platform/headless/headless_options.h"

#ifdef DETECTIVE_DESKTOP_TESTS
#include "platform/sdl/desktop_options.h"
#endif

namespace {

// The options a usage text lists: the first word of each line that starts with "  --", and a short
// name given in its help as "(also -h)".
std::set<std::string> optionsOfUsage(const std::string& usage) {
  std::set<std::string> options;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  --")) continue;
    options.insert(line.substr(2, line.find(' ', 2) - 2));
    constexpr std::string_view kAlso = "(also ";
    if (const auto also = line.find(kAlso); also != std::string::npos) {
      const auto start = also + kAlso.size();
      options.insert(line.substr(start, line.find_first_of(");", start) - start));
    }
  }
  return options;
}

// The options a manual page documents: the option words in the tag of each .TP item (".B \-\-x",
// ".BI \-\-x ...", ".BR \-x \", \" \-\-x").
std::set<std::string> optionsOfPage(const std::string& page) {
  std::set<std::string> options;
  std::istringstream lines(page);
  bool tag = false;
  for (std::string line; std::getline(lines, line); tag = line == ".TP") {
    if (!tag || !line.starts_with(".B")) continue;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (!word.starts_with("\\-")) continue;
      std::string plain;
      for (std::size_t i = 0; i < word.size(); ++i) {
        if (word.compare(i, 2, "\\-") == 0) ++i;  // roff's minus sign, an ASCII '-' for the reader
        plain += word[i];
      }
      options.insert(plain);
    }
  }
  return options;
}

std::string committedPage(const char* name) {
  const auto page = std::filesystem::path(DETECTIVE_SOURCE_DIR) / "packaging" / name;
  return engine::readWholeFile(page).value_or("");
}

TEST(ManualPages, ReadTheOptionsOfAPageAndOfAUsageText) {
  const std::string page =
      ".TH X 6\n.SH OPTIONS\n.TP\n.BI \\-\\-window \" WxH\"\nWindow size.\n.TP\n"
      ".B \\-\\-fixed\\-step\nStep.\n.B \\-\\-not\\-a\\-tag\n.TP\n.I FILE\n.TP\n"
      ".BR \\-h \", \" \\-\\-help\nHelp.\n";
  EXPECT_EQ(optionsOfPage(page),
            (std::set<std::string>{"--window", "--fixed-step", "-h", "--help"}));
  EXPECT_EQ(optionsOfUsage("usage: x [options]\n  --window WxH  size\n  --fixed-step  step\n"
                           "  --help  this text (also -h)\n"),
            (std::set<std::string>{"--window", "--fixed-step", "-h", "--help"}));
}

// Both programs answer -h, --help and --version, so their usage texts and pages list them.
const std::set<std::string> kAnswers = {"-h", "--help", "--version"};

bool listsTheAnswers(const std::set<std::string>& options) {
  return std::includes(options.begin(), options.end(), kAnswers.begin(), kAnswers.end());
}

TEST(ManualPages, TheHeadlessRunnersPageDocumentsEveryOptionItTakes) {
  const std::set<std::string> options = optionsOfUsage(engine::headlessUsage());
  EXPECT_TRUE(listsTheAnswers(options)) << engine::headlessUsage();
  EXPECT_EQ(optionsOfPage(committedPage("detective-headless.6")), options);
}

#ifdef DETECTIVE_DESKTOP_TESTS
TEST(ManualPages, TheDesktopGamesPageDocumentsEveryOptionItTakes) {
  const std::set<std::string> options = optionsOfUsage(engine::sdl::desktopUsage("detective"));
  EXPECT_TRUE(listsTheAnswers(options)) << engine::sdl::desktopUsage("detective");
  EXPECT_EQ(optionsOfPage(committedPage("detective.6")), options);
}
#endif

}  // namespace
