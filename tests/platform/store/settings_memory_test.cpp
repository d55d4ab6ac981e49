// The store loads a file within its size limit under an address-space cap a little above what the
// process already holds: nesting costs no more than the text, and running out of memory while
// loading keeps the file aside and starts empty instead of ending the game.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "tests/harness/headless_process.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMebibyte = 1 << 20;
// Room for reading a file of 1 MiB and a little more, far less than a tree of a million levels.
constexpr rlim_t kRoom = 16 * kMebibyte;

// The address space this process holds now.
rlim_t addressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Run in a death-test child, which ends with 0 when the store set the file aside with one log line
// naming `reason` and started empty.
[[noreturn]] void loadUnderCap(const fs::path& file, const std::string& reason) {
  std::vector<std::string> log;
  log.reserve(16);
  const engine::Logger logger([&log](std::string_view line) { log.emplace_back(line); });
  const rlimit cap = {addressSpaceInUse() + kRoom, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &cap) != 0) std::_Exit(3);
  const engine::SettingsStore store(file, logger);
  const bool asExpected = store.values().empty() && store.setAside().has_value() &&
                          log.size() == 1 && log[0].find(reason) != std::string::npos;
  if (!asExpected) std::fprintf(stderr, "log: %s\n", log.empty() ? "" : log[0].c_str());
  std::_Exit(asExpected ? 0 : 1);
}

struct Case {
  const char* name;
  std::string text;    // at most 1 MiB
  const char* reason;  // in the log line
};

void expectEachLoadsUnderCap(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.text.size(), kMebibyte);
    const engine::TempFolder folder("settings-memory");
    const fs::path file = folder.path() / "settings.json";
    std::ofstream(file, std::ios::binary) << c.text;
    EXPECT_EXIT(loadUnderCap(file, c.reason), ::testing::ExitedWithCode(0), "");
  }
}

TEST(SettingsStoreMemory, DeepNestingIsRefusedWithoutBuildingIt) {
  if (harness::kAddressSanitized) GTEST_SKIP() << "the sanitizer's shadow memory needs no cap";
  const std::size_t levels = kMebibyte / 2 - 64;
  const std::string start = R"({"version":1,"values":{"Deep":)";
  expectEachLoadsUnderCap({
      {"brackets never closed", std::string(kMebibyte - 64, '['), "not valid JSON"},
      {"brackets closed", start + std::string(levels, '[') + std::string(levels, ']') + "}}",
       "nested deeper than 64 levels"},
  });
}

TEST(SettingsStoreMemory, RunningOutOfMemoryWhileLoadingSetsTheFileAsideAndStartsEmpty) {
  if (harness::kAddressSanitized) GTEST_SKIP() << "the sanitizer's shadow memory needs no cap";
  // A shallow list of empty objects: valid, within the size limit, and tens of megabytes as a tree.
  std::string wide = R"({"version":1,"values":{"Wide":[{})";
  while (wide.size() < kMebibyte - 16) wide += ",{}";
  expectEachLoadsUnderCap({{"a wide list", wide + "]}}", "memory"}});
}

}  // namespace
