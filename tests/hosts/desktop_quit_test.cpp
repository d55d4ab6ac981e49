// Every way out of the desktop game while a case runs (SIGTERM, SIGINT, closing the window) ends
// the process cleanly and leaves a settings file that loads and holds the flushed progress.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>
#include <string>

#include "desktop_process.h"
#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace desktop_test {
namespace {

using Values = std::map<std::string, engine::SettingsStore::Value>;

// From the title through the map and the briefing into case 1, then it keeps playing.
constexpr const char* kIntoCaseOne =
    "wait 5\ntap 512 300\nwait 2.5\ntap 756 284\nwait 0.7\ntap 775 420\nwait 2\ntap 961 62\nwait "
    "120\n";
constexpr const char* kCaseOneRuns = "scene Map_View -> Crime_Scene_1";

const char* kSeededFile = R"({"version": 1, "values": {"isRunMoreThanOnce": true, "Get_Level": 3,
  "Get_Current_Level": 4, "Get Hint": 7, "get_Rewords": 2}})";
const Values kSeeded = {{"isRunMoreThanOnce", true},
                        {"Get_Level", 3},
                        {"Get_Current_Level", 4},
                        {"Get Hint", 7},
                        {"get_Rewords", 2}};
// What the first start writes and flushes.
const Values kFirstRun = {{"isRunMoreThanOnce", true},
                          {"Get_Level", 0},
                          {"Get_Current_Level", 1},
                          {"Get Hint", 5},
                          {"get_Rewords", 0}};

struct QuitCase {
  const char* name;
  int signal;  // 0: the window is closed instead
  bool seeded;
  const char* reason;  // as the host reports it
};

const QuitCase kQuitCases[] = {
    {"SigtermWithSavedProgress", SIGTERM, true, "a quit signal arrived"},
    {"SigintOnTheFirstRun", SIGINT, false, "a quit signal arrived"},
    {"WindowClosedWithSavedProgress", 0, true, "the window was closed"},
};

void PrintTo(const QuitCase& c, std::ostream* out) {
  *out << c.name;
}

class DesktopQuitTest : public ::testing::TestWithParam<QuitCase> {
 protected:
  engine::TempFolder folder_{"desktop-quit"};
};

TEST_P(DesktopQuitTest, LeavesASettingsFileThatLoadsWithTheFlushedProgress) {
  const QuitCase& c = GetParam();
  const auto store = folder_.path() / "settings.json";
  if (c.seeded) std::ofstream(store) << kSeededFile;
  Launch run = scriptedRun(folder_.path(), kIntoCaseOne);
  if (c.signal != 0) {
    run.signalAfter = kCaseOneRuns;
    run.signal = c.signal;
  } else {
    run.args.insert(run.args.end(), {"--close-window-at", "14"});
  }
  const Outcome outcome = runDetective(run);

  ASSERT_FALSE(outcome.timedOut) << outcome.err;
  EXPECT_TRUE(outcome.errHas(kCaseOneRuns)) << outcome.err;
  EXPECT_EQ(outcome.signalled, c.signal != 0);
  EXPECT_EQ(outcome.killedBy, 0) << "the host must catch the signal and quit by itself";
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_TRUE(outcome.errHas(c.reason)) << outcome.err;

  const engine::Logger quiet;
  const engine::SettingsStore loaded(store, quiet);
  EXPECT_FALSE(loaded.setAside()) << "the settings file did not load";
  for (const auto& [key, value] : c.seeded ? kSeeded : kFirstRun) {
    ASSERT_TRUE(loaded.contains(key)) << key;
    EXPECT_EQ(loaded.values().at(key), value) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(WaysOut, DesktopQuitTest, ::testing::ValuesIn(kQuitCases),
                         [](const ::testing::TestParamInfo<QuitCase>& c) { return c.param.name; });

}  // namespace
}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
