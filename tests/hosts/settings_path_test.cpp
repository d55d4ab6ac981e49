// Both hosts refuse a settings path that is not a regular file, before anything is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/headless/temp_folder.h"
#include "tests/harness/headless_process.h"
#include "tests/hosts/store_hosts.h"

namespace {

namespace fs = std::filesystem;

using store_hosts::Host;
using store_hosts::hosts;
using store_hosts::RunOutcome;

// Runs each kind of wrong path against each host in a fresh folder, so nothing one run leaves
// behind reaches the next. A pass needs exit code 2, a message naming path and kind, and the
// folder as it was.
TEST(SettingsPath, AHostRefusesAStorePathThatIsNotARegularFileAndTouchesNothing) {
  struct Case {
    const char* name;
    const char* kind;    // named in the message
    // Null for the fifo, which has no file to read back. For the link it names the target's own
    // path, so the check does not depend on the link surviving.
    const char* letter;  // a file of the player's that must stay, relative to the folder
    std::function<void(const fs::path& folder, const fs::path& store)> make;
  };
  const Case cases[] = {
      {"folder", "a folder", "settings.json/letter.txt",
       [](const fs::path&, const fs::path& store) {
         fs::create_directories(store);
         std::ofstream(store / "letter.txt") << "dear";
       }},
      {"fifo", "a fifo", nullptr,
       [](const fs::path&, const fs::path& store) { ASSERT_EQ(::mkfifo(store.c_str(), 0644), 0); }},
      {"link to a folder", "a folder", "Documents/letter.txt",
       [](const fs::path& folder, const fs::path& store) {
         fs::create_directories(folder / "Documents");
         std::ofstream(folder / "Documents" / "letter.txt") << "dear";
         fs::create_symlink(folder / "Documents", store);
       }},
  };
  for (const Host& host : hosts()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(host.name) + ", " + c.name);
      const engine::TempFolder folder("settings-path");
      const fs::path store = folder.path() / "settings.json";
      c.make(folder.path(), store);
      // symlink_status does not follow a link, so a link replaced by a real folder would show as a
      // changed type.
      const auto before = fs::symlink_status(store).type();

      // Opening a fifo for reading blocks until a writer comes, so a host that opened the path
      // before checking its type would hang here.
      const RunOutcome outcome = host.run(store);
      EXPECT_EQ(outcome.exitCode, 2) << outcome.err;
      // The link case expects "a folder" too: the message gives the path as passed but the kind of
      // what it leads to.
      EXPECT_NE(outcome.err.find("\"" + store.string() + "\" is " + c.kind), std::string::npos)
          << outcome.err;

      EXPECT_EQ(fs::symlink_status(store).type(), before);
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
      }
      // The store alone makes 1; the link case also has its Documents target, which makes 2. A
      // lock file or a copy set aside would raise the count.
      EXPECT_EQ(names.size(), fs::exists(folder.path() / "Documents") ? 2u : 1u)
          << "nothing moved aside or written beside it";
      if (c.letter) {
        std::string text;
        std::ifstream(folder.path() / c.letter) >> text;
        EXPECT_EQ(text, "dear");
      }
    }
  }
}

}  // namespace
