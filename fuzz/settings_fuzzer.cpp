// The settings file as the store loads it. Property: a file that loads survives a flush and a
// reload unchanged (the same values, odd ones included, and a second flush writes the bytes of the
// first); a file that is moved aside comes with a log line giving the reason; a typed read of an
// odd value reads as absent with a log line naming the key.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/log/visible_text.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "settings fuzzer: %s\n", what);
  std::abort();
}

// One folder for the whole run, removed at exit. The store writes real files: keep TMPDIR on a
// memory file system (/dev/shm) for speed, the fsyncs then cost nothing.
const fs::path& folder() {
  static const engine::TempFolder scratch("settings-fuzzer");
  return scratch.path();
}

bool anyLineHas(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
  const fs::path file = folder() / "settings.json";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::vector<std::string> log;
  const engine::Logger logger([&log](std::string_view line) { log.emplace_back(line); });

  engine::SettingsDocument loaded;
  std::string firstFlush;
  {
    engine::SettingsStore store(file, logger);
    if (store.setAside()) {
      require(log.size() == 1 && log[0].find("could not be used (") != std::string::npos &&
                  log[0].find("()") == std::string::npos,
              "a file moved aside without its reason in the log");
      return 0;
    }
    require(log.empty(), "a file that loads logged something");
    loaded = {store.values(), store.oddValues()};
    for (const auto& odd : loaded.odd) {
      require(store.getInt(odd.first) == 0 && !store.getBool(odd.first),
              "an odd value did not read as absent");
      require(anyLineHas(log, engine::quotedText(odd.first)),
              "an odd value's key is not in the log");
    }
    require(store.flush(), "the first flush failed");
    firstFlush = engine::readWholeFile(file).value_or("");
  }
  engine::SettingsStore reloaded(file, logger);
  require(!reloaded.setAside(), "a flushed file was moved aside");
  require(reloaded.values() == loaded.values && reloaded.oddValues() == loaded.odd,
          "the values changed on flush and reload");
  require(reloaded.flush(), "the second flush failed");
  require(engine::readWholeFile(file).value_or("") == firstFlush,
          "the second flush wrote other bytes than the first");
  return 0;
}
