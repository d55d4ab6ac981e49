// Runs the built detective-headless program the way outside scripts do and reads what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/headless/temp_folder.h"

namespace {

struct HeadlessRun {
  int exitCode = -1;
  std::vector<std::string> out;  // standard output, one line each
  std::string err;
};

// Runs the program with `args` and `script` on standard input; stderr goes to a file of its own.
HeadlessRun runHeadless(const std::string& args, const std::string& script) {
  engine::TempFolder folder("headless-binary-test");
  const auto scriptFile = folder.path() / "script.txt";
  const auto errFile = folder.path() / "stderr.txt";
  std::ofstream(scriptFile) << script;
  const std::string command = std::string("'") + DETECTIVE_BIN_DIR + "/detective-headless' " +
                              args + " --store '" + (folder.path() / "settings.json").string() +
                              "' < '" + scriptFile.string() + "' 2> '" + errFile.string() + "'";
  HeadlessRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string text;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) run.out.push_back(line);
  std::ifstream errIn(errFile);
  std::ostringstream err;
  err << errIn.rdbuf();
  run.err = err.str();
  return run;
}

TEST(HeadlessBinary, PrintsATimedTraceFromTheTitleToQuit) {
  const HeadlessRun run =
      runHeadless("--script -", "# a short look at the title\nwait 0.5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  const std::regex event(
      R"(^\d+\.\d{3} (log .*|url .*|audio [a-z-]+.*|scene (\S+ )?-> \S+( fade=\d+\.\d)?|store flush|dump .*|quit)$)");
  for (const std::string& line : run.out) EXPECT_TRUE(std::regex_match(line, event)) << line;
  EXPECT_NE(std::find(run.out.begin(), run.out.end(), "0.000 scene -> HelloWorld"), run.out.end());
  EXPECT_NE(std::find(run.out.begin(), run.out.end(),
                      "0.500 dump scene \"HelloWorld\" pos=0.0,0.0 "
                      "scale=1.00 z=0 visible=1 opacity=255 actions=0"),
            run.out.end());
  EXPECT_EQ(run.out.back(), "0.517 quit");
}

TEST(HeadlessBinary, SecondsRunsThatLongOnTheVirtualClock) {
  const HeadlessRun run = runHeadless("--seconds 3", "");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.back(), "3.000 quit");
}

TEST(HeadlessBinary, ABadScriptLineExitsNonZeroWithItsNumber) {
  const HeadlessRun run = runHeadless("--script -", "wait 1\n# fine so far\ntap 512\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "script line 3: tap takes 2 numbers, got 1\n");
  EXPECT_TRUE(run.out.empty());
}

TEST(HeadlessBinary, BadOptionsAndUnknownScreensExitNonZero) {
  const HeadlessRun badOption = runHeadless("--window big --seconds 1", "");
  EXPECT_EQ(badOption.exitCode, 2);
  EXPECT_NE(badOption.err.find("--window needs WxH"), std::string::npos) << badOption.err;

  const HeadlessRun noAssets = runHeadless("--seconds 1 --assets /nonexistent/pack", "");
  EXPECT_EQ(noAssets.exitCode, 2);
  EXPECT_EQ(noAssets.err,
            "detective-headless: the asset folder \"/nonexistent/pack\" does not exist\n");

  const HeadlessRun noScript = runHeadless("--script /nonexistent/script.txt", "");
  EXPECT_EQ(noScript.exitCode, 2);
  EXPECT_EQ(noScript.err,
            "detective-headless: cannot read the script \"/nonexistent/script.txt\"\n");

  const HeadlessRun unknown = runHeadless("--seconds 1 --start Nowhere", "");
  EXPECT_NE(unknown.exitCode, 0);
  EXPECT_NE(unknown.err.find("unknown screen \"Nowhere\"; known screens: "), std::string::npos)
      << unknown.err;
}

}  // namespace
