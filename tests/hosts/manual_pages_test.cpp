// The committed manual pages against the programs' own --help: each page documents exactly the
// options its program takes, so a new, renamed or dropped option cannot leave the page behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "platform/files/whole_file.h"
#include "platform/headless/headless_options.h"

#ifdef DETECTIVE_DESKTOP_TESTS
#include "platform/sdl/desktop_options.h"
#endif

namespace {

// The options a usage text lists: the first word of each line that starts with "  --".
std::set<std::string> optionsOfUsage(const std::string& usage) {
  std::set<std::string> options;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  --")) options.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  return options;
}

// The options a manual page documents: the tag of each .TP item (".B \-\-x" or ".BI \-\-x ...").
std::set<std::string> optionsOfPage(const std::string& page) {
  std::set<std::string> options;
  std::istringstream lines(page);
  bool tag = false;
  for (std::string line; std::getline(lines, line); tag = line == ".TP") {
    if (!tag) continue;
    const auto start = line.find(" \\-\\-");
    if (start == std::string::npos || !line.starts_with(".B")) continue;
    std::string word = line.substr(start + 1, line.find(' ', start + 1) - start - 1);
    std::string plain;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word.compare(i, 2, "\\-") == 0) ++i;  // roff's minus sign, an ASCII '-' for the reader
      plain += word[i];
    }
    options.insert(plain);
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
      ".B \\-\\-fixed\\-step\nStep.\n.B \\-\\-not\\-a\\-tag\n.TP\n.I FILE\n";
  EXPECT_EQ(optionsOfPage(page), (std::set<std::string>{"--window", "--fixed-step"}));
  EXPECT_EQ(optionsOfUsage("usage: x [options]\n  --window WxH  size\n  --fixed-step  step\n"),
            (std::set<std::string>{"--window", "--fixed-step"}));
}

TEST(ManualPages, TheHeadlessRunnersPageDocumentsEveryOptionItTakes) {
  // --help and --version are answered by main() before the options are read, outside the usage.
  std::set<std::string> options = optionsOfUsage(engine::headlessUsage());
  options.insert({"--help", "--version"});
  EXPECT_EQ(optionsOfPage(committedPage("detective-headless.6")), options);
}

#ifdef DETECTIVE_DESKTOP_TESTS
TEST(ManualPages, TheDesktopGamesPageDocumentsEveryOptionItTakes) {
  EXPECT_EQ(optionsOfPage(committedPage("detective.6")),
            optionsOfUsage(engine::sdl::desktopUsage("detective")));
}
#endif

}  // namespace
