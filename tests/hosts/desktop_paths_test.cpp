// Where the desktop game keeps its settings when not told (its asset lookup is shared with the
// headless host: tests/platform/host/asset_root_test.cpp).
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop_process.h"
#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/sdl/desktop_paths.h"
#include "platform/store/settings_store.h"

namespace engine::sdl {
namespace {

TEST(DesktopPaths, SettingsGoToThePerUserDataFolder) {
  // The three inputs for choosing the file. A null pointer is a variable that is not set and ""
  // one that is set but empty; the rows expect the same result for both.
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* accountHome;  // from the password database
    std::optional<std::filesystem::path> expected;
  };
  // The first usable source wins: XDG_DATA_HOME if it is an absolute path, then HOME, then the
  // account's home. For example "relative/data" with an empty HOME falls through to /home/bob.
  // With nothing usable there is no file at all.
  const Case cases[] = {
      {"/data", "/home/ann", "/home/bob", "/data/detective/settings.json"},
      {"", "/home/ann", "/home/bob", "/home/ann/.local/share/detective/settings.json"},
      {nullptr, "/home/ann", nullptr, "/home/ann/.local/share/detective/settings.json"},
      {"relative/data", "/home/ann", nullptr, "/home/ann/.local/share/detective/settings.json"},
      {"/data", nullptr, nullptr, "/data/detective/settings.json"},
      // No HOME: the account's own home folder, never the folder the game was started from.
      {nullptr, nullptr, "/home/bob", "/home/bob/.local/share/detective/settings.json"},
      {"", "", "/home/bob", "/home/bob/.local/share/detective/settings.json"},
      {"relative/data", "", "/home/bob", "/home/bob/.local/share/detective/settings.json"},
      {nullptr, nullptr, nullptr, std::nullopt},
      {"", "", "", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(defaultStoreFile(c.xdgDataHome, c.home, c.accountHome), c.expected)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)")
        << " / " << (c.accountHome ? c.accountHome : "(none)");
}

TEST(DesktopPaths, WithoutStoreOptionTheGameCreatesItsDataFolderAndSavesThere) {
  const TempFolder folder("desktop-data");
  desktop_test::Launch run;
  // No `--store` here, so the game has to choose the file by itself.
  run.args = {"--fixed-step", "--seconds", "0.5"};
  run.env = desktop_test::headlessEnvironment();
  // Added last, so it replaces any value inherited from the machine. Without it the run would
  // write into the data folder of whoever runs the tests.
  run.env.emplace_back("XDG_DATA_HOME", folder.path().string());
  const auto outcome = desktop_test::runDetective(run);
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

  const auto file = folder.path() / "detective" / "settings.json";
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << outcome.err;
  const Logger quiet;
  // Reads the file back through the settings class, which shows that it loads and not just that it
  // exists.
  const SettingsStore loaded(file, quiet);
  EXPECT_FALSE(loaded.setAside());
  EXPECT_TRUE(loaded.getBool("isRunMoreThanOnce"));
}

}  // namespace
}  // namespace engine::sdl

#endif  // DETECTIVE_DESKTOP_TESTS
