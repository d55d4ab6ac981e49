// A child flushes the settings store in a loop and is killed with SIGKILL at random moments: after
// each kill the file loads and holds one of the two value sets whole, and a temporary file that a
// killed write left is removed by the next load.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "tests/helpers/flush_loop_values.h"
#include "tests/helpers/store_temporary_files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 250;
constexpr std::uint32_t kSeed = 20240611;
// Longer than a few flushes, so kills land before, inside and between writes.
constexpr int kMostDelayMicros = 6000;

// The helper program, started with its stdout on a pipe; killed and reaped when this goes.
class FlushLoopChild {
 public:
  explicit FlushLoopChild(const fs::path& file) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    readEnd_ = out[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const std::string program = std::string(DETECTIVE_BIN_DIR) + "/store_flush_loop";
    std::string fileArg = file.string();
    char* argv[] = {const_cast<char*>(program.c_str()), fileArg.data(), nullptr};
    if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
  }
  ~FlushLoopChild() {
    if (pid_ > 0) kill();
    if (readEnd_ >= 0) ::close(readEnd_);
  }
  FlushLoopChild(const FlushLoopChild&) = delete;
  FlushLoopChild& operator=(const FlushLoopChild&) = delete;

  bool started() const { return pid_ > 0; }
  // True once the child said it finished its first flush.
  bool waitUntilReady() {
    pollfd ready = {readEnd_, POLLIN, 0};
    if (::poll(&ready, 1, 10000) != 1) return false;
    char line[6];
    return ::read(readEnd_, line, sizeof line) == sizeof line;
  }
  // Kills and reaps the child; true when SIGKILL is what ended it.
  bool kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return reaped > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int readEnd_ = -1;
};

TEST(SettingsStoreKill, AFlushKilledAtAnyMomentLeavesTheOldOrTheNewValuesWhole) {
  const engine::TempFolder folder("settings-kill");
  const fs::path file = folder.path() / "settings.json";
  std::vector<std::string> log;
  const engine::Logger logger([&log](std::string_view line) { log.emplace_back(line); });
  {
    engine::SettingsStore seed(file, logger);
    setFlushLoopValues(seed, 0);
    ASSERT_TRUE(seed.flush());
  }

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> delay(0, kMostDelayMicros);
  int sets[2] = {0, 0};
  int leftovers = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    FlushLoopChild child(file);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitUntilReady()) << "the child never finished a flush";
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ASSERT_TRUE(child.kill());
    if (!temporaryFilesBeside(file).empty()) ++leftovers;

    log.clear();
    engine::SettingsStore store(file, logger);
    ASSERT_FALSE(store.setAside().has_value()) << log.front();
    const bool second = store.getBool("second set");
    ASSERT_EQ(store.values(), flushLoopValues(second ? 1 : 0));
    ++sets[second ? 1 : 0];
    EXPECT_TRUE(temporaryFilesBeside(file).empty()) << "the next load cleans up";
    EXPECT_LE(log.size(), 1u);
  }
  EXPECT_GT(sets[0], 0);
  EXPECT_GT(sets[1], 0);
  std::printf("%d kills: %d left the first set, %d the second, %d cut a write short\n", kKills,
              sets[0], sets[1], leftovers);
}

}  // namespace
