#include "platform/store/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/store/store_file.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh folder, with the log lines the store writes.
class SettingsStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::SettingsStore> open() {
    return std::make_unique<engine::SettingsStore>(file_, logger_);
  }
  void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  std::string readFile(const fs::path& path) { return engine::readWholeFile(path).value_or(""); }

  engine::TempFolder folder_{"settings-store-test"};
  fs::path file_ = folder_.path() / "settings.json";
  std::vector<std::string> log_;
  engine::Logger logger_{[this](std::string_view line) { log_.emplace_back(line); }};
};

TEST_F(SettingsStoreTest, AMissingFileIsAnEmptyStoreAndReadsCreateNothing) {
  auto store = open();
  EXPECT_FALSE(store->getBool("Sound"));
  EXPECT_EQ(store->getInt("Get Hint"), 0);
  EXPECT_FALSE(store->contains("Sound"));
  EXPECT_TRUE(store->values().empty());
  EXPECT_FALSE(store->hasPendingWrites());
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_TRUE(log_.empty());
}

TEST_F(SettingsStoreTest, FlushWritesTheDocumentedLayoutAndALaterRunReadsIt) {
  auto store = open();
  store->setBool("Sound", true);
  store->setInt("Get Hint", 5);
  store->setInt("Score Of Case 7", -40);
  store->setBool("Case 2 Open", false);
  ASSERT_TRUE(store->flush());

  const nlohmann::json written = nlohmann::json::parse(readFile(file_));
  EXPECT_EQ(written, nlohmann::json::parse(R"({"version": 1, "values": {"Sound": true,
            "Get Hint": 5, "Score Of Case 7": -40, "Case 2 Open": false}})"));

  auto later = open();
  EXPECT_EQ(later->values(), store->values());
  EXPECT_TRUE(log_.empty());
}

TEST_F(SettingsStoreTest, BoolsAndIntsKeepTheirKindOnDisk) {
  auto store = open();
  store->setBool("flag", true);
  store->setInt("one", 1);
  store->setInt("zero", 0);
  store->flush();
  const nlohmann::json values = nlohmann::json::parse(readFile(file_))["values"];
  EXPECT_TRUE(values["flag"].is_boolean());
  EXPECT_TRUE(values["one"].is_number_integer());
  EXPECT_TRUE(values["zero"].is_number_integer());

  auto later = open();
  EXPECT_TRUE(std::holds_alternative<bool>(later->values().at("flag")));
  EXPECT_TRUE(std::holds_alternative<int>(later->values().at("one")));
  EXPECT_EQ(later->getInt("one"), 1);
  EXPECT_TRUE(later->getBool("flag"));
}

TEST_F(SettingsStoreTest, UnflushedWritesStayInMemory) {
  auto store = open();
  store->setInt("Level", 3);
  store->flush();
  store->setInt("Level", 4);
  EXPECT_EQ(store->getInt("Level"), 4);
  EXPECT_EQ(open()->getInt("Level"), 3);
}

TEST_F(SettingsStoreTest, WritePendingWritesOnlyChangesAndIsNotTheGamesFlush) {
  auto store = open();
  int flushes = 0;
  store->setFlushObserver([&flushes] { ++flushes; });

  EXPECT_TRUE(store->writePending());
  EXPECT_FALSE(fs::exists(file_)) << "nothing changed, nothing written";

  store->setInt("Level", 2);
  EXPECT_TRUE(store->hasPendingWrites());
  EXPECT_TRUE(store->writePending());
  EXPECT_FALSE(store->hasPendingWrites());
  EXPECT_EQ(open()->getInt("Level"), 2);

  store->setInt("Level", 2);  // the same value is no change
  EXPECT_FALSE(store->hasPendingWrites());
  EXPECT_EQ(flushes, 0);

  store->flush();  // the game's flush is reported even when nothing changed
  EXPECT_EQ(flushes, 1);
}

TEST_F(SettingsStoreTest, ALeftoverTemporaryFileFromACrashIsIgnored) {
  auto store = open();
  store->setInt("Level", 3);
  store->flush();
  // The process died after writing the new file but before the rename.
  writeFile(engine::temporaryFileFor(file_), R"({"version":1,"values":{"Level":4)");

  auto later = open();
  EXPECT_EQ(later->getInt("Level"), 3);
  EXPECT_TRUE(log_.empty());
  later->setInt("Level", 5);
  ASSERT_TRUE(later->flush());
  EXPECT_EQ(open()->getInt("Level"), 5);
  EXPECT_FALSE(fs::exists(engine::temporaryFileFor(file_)));
}

TEST_F(SettingsStoreTest, ACorruptFileIsMovedAsideIntactAndTheStoreStartsEmpty) {
  const char* corrupt[] = {
      "",
      "{\"version\":1,\"values\":{\"Level\":3",
      "[1, 2, 3]",
      R"({"values":{"Level":3}})",
      R"({"version":2,"values":{"Level":3}})",
      R"({"version":1})",
      R"({"version":1,"values":[]})",
      R"({"version":1,"values":{"Level":"3"}})",
      R"({"version":1,"values":{"Level":1.5}})",
      R"({"version":1,"values":{"Level":99999999999}})",
      "\xff\xfe garbage",
  };
  for (const char* text : corrupt) {
    SCOPED_TRACE(text);
    fs::remove_all(folder_.path() / "settings.json.corrupt-1");
    writeFile(file_, text);
    log_.clear();

    auto store = open();
    EXPECT_TRUE(store->values().empty());
    EXPECT_FALSE(fs::exists(file_));
    const fs::path aside = folder_.path() / "settings.json.corrupt-1";
    ASSERT_EQ(store->setAside(), aside);
    EXPECT_EQ(readFile(aside), text);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(file_.string()), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(aside.string()), std::string::npos) << log_[0];
  }
}

TEST_F(SettingsStoreTest, AnEarlierCorruptFileIsNeverOverwritten) {
  writeFile(file_, "first");
  open();
  writeFile(file_, "second");
  auto store = open();
  EXPECT_EQ(store->setAside(), folder_.path() / "settings.json.corrupt-2");
  EXPECT_EQ(readFile(folder_.path() / "settings.json.corrupt-1"), "first");
  EXPECT_EQ(readFile(folder_.path() / "settings.json.corrupt-2"), "second");
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsMovedAsideToo) {
  // A folder where the file should be cannot be read as a file, even by root.
  fs::create_directories(file_ / "inside");
  auto store = open();
  EXPECT_TRUE(store->values().empty());
  EXPECT_TRUE(fs::is_directory(folder_.path() / "settings.json.corrupt-1" / "inside"));
  EXPECT_EQ(log_.size(), 1u);
  store->setInt("Level", 1);
  EXPECT_TRUE(store->flush()) << "the path is free again";
}

TEST_F(SettingsStoreTest, AFailedFlushKeepsThePreviousFileAndLogsOneLine) {
  auto store = open();
  store->setInt("Level", 3);
  ASSERT_TRUE(store->flush());
  // A folder in the temporary file's place makes the write fail, even for root.
  fs::create_directories(engine::temporaryFileFor(file_) / "blocker");

  store->setInt("Level", 4);
  log_.clear();
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(store->hasPendingWrites()) << "still to be written";
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find(file_.string()), std::string::npos) << log_[0];
  EXPECT_EQ(open()->getInt("Level"), 3);
  EXPECT_EQ(store->getInt("Level"), 4) << "the game goes on with its values";
}

TEST_F(SettingsStoreTest, AFlushIntoAFolderThatIsAFileFailsCleanly) {
  // The store's folder was replaced by a plain file: nothing can be created inside it.
  const fs::path folder = folder_.path() / "data";
  writeFile(folder, "not a folder");
  engine::SettingsStore store(folder / "settings.json", logger_);
  store.setBool("Sound", true);
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(store.writePending());
  EXPECT_EQ(log_.size(), 2u) << "one line per failed write";
  EXPECT_EQ(readFile(folder), "not a folder");
}

TEST_F(SettingsStoreTest, AFailedRenameLeavesNoTemporaryFile) {
  fs::create_directories(file_ / "occupied");  // rename cannot replace a non-empty folder
  std::string reason;
  EXPECT_FALSE(engine::replaceFileAtomically(file_, "{}", &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(fs::exists(engine::temporaryFileFor(file_)));
  EXPECT_TRUE(fs::is_directory(file_ / "occupied"));
}

TEST_F(SettingsStoreTest, TheFirstFlushMakesAMissingDataFolder) {
  engine::SettingsStore store(folder_.path() / "new" / "user" / "settings.json", logger_);
  store.setInt("Level", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(fs::exists(folder_.path() / "new" / "user" / "settings.json"));
}

}  // namespace
