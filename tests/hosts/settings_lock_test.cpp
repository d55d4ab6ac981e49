// One copy of the game per settings file: a second copy on the same file refuses to start before
// it reads the file or touches what lies beside it, and a copy that was killed never blocks the
// next one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/headless/temp_folder.h"
#include "platform/log/visible_text.h"
#include "platform/store/store_lock.h"
#include "tests/harness/headless_process.h"
#include "tests/helpers/folder_files.h"
#include "tests/hosts/store_hosts.h"

namespace {

namespace fs = std::filesystem;

using folder_files::namesIn;
using folder_files::readFile;
using folder_files::writeFile;
using store_hosts::Host;
using store_hosts::hosts;
using store_hosts::RunOutcome;

bool heldByAnother(const fs::path& store) {
  std::string busy;
  return !engine::StoreClaim::take(store, &busy);
}

// detective-headless running a script in the background until it is killed.
class RunningHeadless {
 public:
  RunningHeadless(const fs::path& store, const fs::path& script) {
    const std::string command = "exec '" + std::string(DETECTIVE_BIN_DIR) +
                                "/detective-headless' --script '" + script.string() +
                                "' --store '" + store.string() + "' > /dev/null 2>&1";
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~RunningHeadless() { kill(); }
  RunningHeadless(const RunningHeadless&) = delete;
  RunningHeadless& operator=(const RunningHeadless&) = delete;
  // kill -9: no clean-up of any kind runs.
  int kill() {
    if (pid_ <= 0) return 0;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

 private:
  pid_t pid_ = 0;
};

// Waits up to 30 s for `ready`.
bool waitFor(const std::function<bool()>& ready) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST(SettingsLock, ASecondCopyRefusesBeforeItReadsTheFileOrTouchesWhatIsBesideIt) {
  for (const Host& host : hosts()) {
    // The second copy may name the file itself or a link to it: both meet the same lock.
    for (const bool throughLink : {false, true}) {
      SCOPED_TRACE(std::string(host.name) + (throughLink ? ", through a link" : ""));
      const engine::TempFolder folder("settings-lock");
      const fs::path file = folder.path() / "settings.json";
      // Corrupt, so that a copy that read it would move it aside; and the other copy's write
      // under way.
      writeFile(file, "{\"version\":1,\"values\":{\"Get_Level\":");
      writeFile(folder.path() / "settings.json.tmp-Q7x2Lb", "the other copy's save");
      fs::path given = file;
      if (throughLink) {
        given = folder.path() / "link.json";
        fs::create_symlink(file, given);
      }
      std::string busy;
      const auto otherCopy = engine::StoreClaim::take(file, &busy);
      ASSERT_TRUE(otherCopy) << busy;
      const auto before = namesIn(folder.path());

      const RunOutcome outcome = host.run(given);
      EXPECT_EQ(outcome.exitCode, 2) << outcome.err;
      EXPECT_NE(outcome.err.find(engine::quotedPath(given.native()) +
                                 " is in use by another copy of the game"),
                std::string::npos)
          << outcome.err;
      EXPECT_EQ(namesIn(folder.path()), before);
      EXPECT_EQ(readFile(file), "{\"version\":1,\"values\":{\"Get_Level\":");
      EXPECT_EQ(readFile(folder.path() / "settings.json.tmp-Q7x2Lb"), "the other copy's save");
    }
  }
}

TEST(SettingsLock, ALockLeftByAKilledCopyNeverBlocksTheNextStart) {
  const engine::TempFolder folder("settings-lock-kill");
  const fs::path store = folder.path() / "settings.json";
  const fs::path script = folder.path() / "long.txt";
  writeFile(script, "wait 1000000\n");
  {
    RunningHeadless first(store, script);
    // The game saves its first-run values at start: by then it holds the lock.
    ASSERT_TRUE(waitFor(
        [&store] { return readFile(store).find("isRunMoreThanOnce") != std::string::npos; }));
    EXPECT_TRUE(heldByAnother(store));
    const auto second = harness::runHeadlessBinary("--seconds 1 --store '" + store.string() + "'");
    EXPECT_EQ(second.exitCode, 2) << second.err;
    EXPECT_EQ(first.kill(), SIGKILL);
  }
  ASSERT_TRUE(fs::exists(engine::StoreLock::fileFor(store))) << "the lock file stays behind";
  for (const Host& host : hosts()) {
    SCOPED_TRACE(host.name);
    const RunOutcome outcome = host.run(store);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_FALSE(fs::exists(folder.path() / "settings.json.corrupt-1")) << outcome.err;
    EXPECT_FALSE(heldByAnother(store)) << "a copy that quit lets go";
  }
}

TEST(SettingsLock, HeadlessChecksEveryOptionBeforeTheStoreIsTouched) {
  const engine::TempFolder folder("settings-options");
  const fs::path store = folder.path() / "s.json";
  writeFile(store, "not json");
  writeFile(folder.path() / "s.json.tmp", "left by an older build");
  const auto before = namesIn(folder.path());
  const auto run =
      harness::runHeadlessBinary("--seconds 1 --start Nowhere --store '" + store.string() + "'");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find("unknown screen \"Nowhere\""), std::string::npos) << run.err;
  EXPECT_EQ(namesIn(folder.path()), before);
  EXPECT_EQ(readFile(store), "not json");
  EXPECT_EQ(readFile(folder.path() / "s.json.tmp"), "left by an older build");
}

}  // namespace
