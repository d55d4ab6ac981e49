// The nesting limit, pinned at its edge: a value 64 levels down is kept, 65 down the file is set
// aside. Levels count the lists and objects around a value, the file's own two included, as a
// parser counts depth.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

// A value `depth` levels down: the root and "values" are two, the rest are lists around `inner`.
std::string nestedFile(int depth, const std::string& inner) {
  const auto lists = static_cast<std::size_t>(depth - 2);
  return R"({"version":1,"values":{"Level":3,"Deep":)" + std::string(lists, '[') + inner +
         std::string(lists, ']') + "}}";
}

struct Case {
  const char* name;
  int depth;
  const char* inner;  // the value that far down
  bool kept;
};

TEST(SettingsNesting, SixtyFourLevelsAreKeptAndSixtyFiveAreRefused) {
  const Case cases[] = {
      {"a number 64 levels down", 64, "1", true},
      {"a number 65 levels down", 65, "1", false},
      {"an empty list 64 levels down", 64, "[]", true},
      {"an empty list 65 levels down", 65, "[]", false},
      {"an empty object 65 levels down", 65, "{}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::TempFolder folder("settings-nesting");
    const fs::path file = folder.path() / "settings.json";
    const std::string text = nestedFile(c.depth, c.inner);
    std::ofstream(file, std::ios::binary) << text;
    std::vector<std::string> log;
    const engine::Logger logger([&log](std::string_view line) { log.emplace_back(line); });

    engine::SettingsStore store(file, logger);
    if (!c.kept) {
      EXPECT_TRUE(store.values().empty());
      ASSERT_TRUE(store.setAside().has_value());
      EXPECT_EQ(engine::readWholeFile(*store.setAside()), text);
      ASSERT_EQ(log.size(), 1u);
      EXPECT_NE(log[0].find("nested deeper than 64 levels"), std::string::npos) << log[0];
      continue;
    }
    EXPECT_FALSE(store.setAside().has_value());
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(store.getInt("Level"), 3);
    // What the store writes back, it loads again, the deep value as it was.
    store.setInt("Level", 4);
    ASSERT_TRUE(store.flush());
    const engine::SettingsStore again(file, logger);
    EXPECT_FALSE(again.setAside().has_value());
    EXPECT_EQ(again.getInt("Level"), 4);
    const auto written = nlohmann::json::parse(engine::readWholeFile(file).value_or(""));
    EXPECT_EQ(written["values"]["Deep"], nlohmann::json::parse(text)["values"]["Deep"]);
  }
}

}  // namespace
