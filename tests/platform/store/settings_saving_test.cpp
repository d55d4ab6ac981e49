// What the store writes: a file it loads again whatever its size, under a name that fits, with the
// mode it had; and nothing at all where saving would lose a file that could not be kept aside.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/store/side_names.h"
#include "platform/store/store_file.h"
#include "platform/store/store_lock.h"
#include "tests/helpers/folder_files.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for each test, a settings path in it and a logger that collects the store's
// lines, so a test can check both the disk and what was said.
class SettingsSavingTest : public ::testing::Test {
 protected:
  // The claim is moved into the store. The default one leaves saving on, as the tests that flush
  // without a claim show.
  std::unique_ptr<engine::SettingsStore> open(const fs::path& file, engine::StoreClaim claim = {}) {
    return std::make_unique<engine::SettingsStore>(file, logger_, std::move(claim));
  }
  void writeFile(const fs::path& path, const std::string& text) {
    folder_files::writeFile(path, text);
  }
  std::string readFile(const fs::path& path) { return folder_files::readFile(path); }
  std::vector<std::string> names() const { return folder_files::namesIn(folder_.path()); }
  bool logHas(const std::string& text) const {
    return std::any_of(log_.begin(), log_.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }

  // The order of these members matters: file_ is built from folder_, so folder_ has to be
  // initialised first.
  engine::TempFolder folder_{"settings-saving-test"};
  fs::path file_ = folder_.path() / "settings.json";
  std::vector<std::string> log_;
  engine::Logger logger_{[this](std::string_view line) { log_.emplace_back(line); }};
};

// A compact file of the game's Get_Level and `count` foreign keys ("f0", "f1", ...) of `value`, as
// another program or an older build might leave it.
std::string foreignKeys(std::size_t count, const std::string& value) {
  // foreignKeys(2, "1") gives {"version":1,"values":{"Get_Level":3,"f0":1,"f1":1}}.
  std::string text = R"({"version":1,"values":{"Get_Level":3)";
  for (std::size_t i = 0; i < count; ++i) text += ",\"f" + std::to_string(i) + "\":" + value;
  return text + "}}";
}

TEST_F(SettingsSavingTest, WhatTheStoreWritesItLoadsAgainAndTheGamesKeysAreNeverLeftOut) {
  struct Case {
    const char* name;
    std::size_t foreign;  // foreign keys in the file at start
    const char* value;
    bool someLeftOut;
  };
  // An entry such as ,"f10000":1E5 takes 13 bytes, so 75000 of them are about 975 KB and load.
  // Written as 100000.0 each takes 18 bytes, about 1.35 MB together, and some must go.
  const Case cases[] = {
      // 770 KB compact, 1.19 MB pretty-printed.
      {"compact keeps them all", 70000, "1", false},
      // 1E5 is written back as 100000.0: the file grows past the limit.
      {"a file that grows", 75000, "1E5", true},
  };
  const std::string longKey(300, 'k');  // a key the game writes in this run
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
    log_.clear();
    const std::string text = foreignKeys(c.foreign, c.value);
    // A start file over the limit would be set aside at load, and the case would no longer test
    // saving.
    ASSERT_LE(text.size(), engine::kMostSettingsBytes);
    writeFile(file_, text);
    auto store = open(file_);
    ASSERT_FALSE(store->setAside());
    // Names the game's keys before the flush. longKey and "Get Hint" are not named here; being set
    // in this run is enough to keep them.
    store->keepKeys({"Get_Level", "get_Hints"});
    store->setInt(longKey, 7);
    store->setInt("Get Hint", 12345);
    ASSERT_TRUE(store->flush());

    const std::string written = readFile(file_);
    EXPECT_LE(written.size(), engine::kMostSettingsBytes);
    // The first line break is also the last byte, so there is exactly one.
    EXPECT_EQ(written.find('\n'), written.size() - 1) << "compact: one line";
    auto later = open(file_);
    EXPECT_FALSE(later->setAside()) << "the file the store wrote loads again";
    EXPECT_EQ(later->getInt("Get_Level"), 3);
    EXPECT_EQ(later->getInt("Get Hint"), 12345);
    EXPECT_EQ(later->getInt(longKey), 7);
    // A foreign value may load as a plain value or as an odd one, so both are counted. The 3 are
    // Get_Level, "Get Hint" and longKey.
    const std::size_t kept = later->values().size() + later->oddValues().size() - 3;
    if (!c.someLeftOut) {
      EXPECT_EQ(kept, c.foreign);
      EXPECT_FALSE(logHas("left out"));
      continue;
    }
    EXPECT_LT(kept, c.foreign);
    // An entry takes at most 18 bytes here, so ending more than 32 below the limit would mean that
    // keys were dropped needlessly.
    EXPECT_GT(written.size(), engine::kMostSettingsBytes - 32) << "no more left out than it takes";
    const std::string count = std::to_string(c.foreign - kept) + " keys";
    EXPECT_TRUE(logHas(count + " the game does not use were left out")) << count;
    // Said once: the next flush writes what is left.
    log_.clear();
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(log_.empty());
  }
}

TEST_F(SettingsSavingTest, ACorruptFileThatCannotBeSetAsideIsNeverWrittenOver) {
  writeFile(file_, "not json, but someone's progress");
  for (int n = 1; n <= 9999; ++n) {
    // Takes every number the store may try, so the corrupt file has no free name to move to.
    writeFile(folder_.path() / ("settings.json.corrupt-" + std::to_string(n)), "older");
  }
  auto store = open(file_);
  EXPECT_FALSE(store->setAside());
  ASSERT_TRUE(store->notSaved());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("progress is not saved"), std::string::npos) << log_[0];
  log_.clear();

  store->setInt("Get_Level", 2);
  // The value stays in memory only: flush and writePending both report failure, and neither adds a
  // log line to the one from the start.
  EXPECT_FALSE(store->flush()) << "a flush that saves nothing says so";
  EXPECT_NE(store->writeError().find("could not be moved aside"), std::string::npos)
      << "the hosts tell the player why: " << store->writeError();
  EXPECT_FALSE(store->writePending());
  EXPECT_TRUE(log_.empty()) << "one line at the start is enough";
  EXPECT_EQ(readFile(file_), "not json, but someone's progress");
  EXPECT_EQ(readFile(folder_.path() / "settings.json.corrupt-9999"), "older");
}

TEST_F(SettingsSavingTest, LongNamesSaveAndTheirLeftoversAreCleanedUp) {
  // The temporary suffix ".tmp-Q7x2Lb" has 11 bytes. With names of at most 255 bytes, 244 is the
  // longest that takes it whole (244 + 11 = 255); from 245 on the name has to be shortened.
  for (const std::size_t length : {240u, 244u, 245u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const fs::path file = folder_.path() / (std::string(length - 5, 'n') + ".json");
    ASSERT_EQ(file.filename().string().size(), length);
    // A write cut short under the shortened name this build uses.
    const std::string tempName = engine::besideName(file.filename().string(), ".tmp-Q7x2Lb");
    ASSERT_LE(tempName.size(), engine::kMostNameBytes);
    writeFile(folder_.path() / tempName, "half");

    std::string busy;
    // The claim comes before the store, which receives it by move. An empty notSaved means that
    // this store may write.
    auto claim = engine::StoreClaim::take(file, &busy);
    ASSERT_TRUE(claim) << busy;
    EXPECT_FALSE(claim->notSaved) << *claim->notSaved;
    auto store = open(file, std::move(*claim));
    EXPECT_FALSE(fs::exists(folder_.path() / tempName)) << "the leftover is known by its form";
    EXPECT_TRUE(fs::exists(engine::StoreLock::fileFor(file))) << "the lock is no leftover";
    store->setInt("Get_Level", 4);
    ASSERT_TRUE(store->flush()) << (log_.empty() ? "" : log_.back());
    store.reset();
    EXPECT_EQ(open(file)->getInt("Get_Level"), 4);
    // Each round removes its own file and lock, so whatever the final check finds was left behind
    // by a load or a write.
    fs::remove(file);
    fs::remove(engine::StoreLock::fileFor(file));
  }
  const auto left = names();
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(left.empty()) << left.front();
}

TEST_F(SettingsSavingTest, TwoLongNamesAlikeKeepTheirTemporaryFilesApart) {
  // The two names of 251 bytes differ in the last byte alone. Shortening by a mere cut would give
  // both the same temporary name, and opening one would delete the other's write.
  const std::string stem(250, 'n');
  const std::string a = engine::besideName(stem + "a", ".tmp-Q7x2Lb");
  const std::string b = engine::besideName(stem + "b", ".tmp-Q7x2Lb");
  EXPECT_NE(a, b);
  writeFile(folder_.path() / b, "the other file's write, under way");
  open(folder_.path() / (stem + "a"));
  EXPECT_TRUE(fs::exists(folder_.path() / b));
}

TEST_F(SettingsSavingTest, ACorruptFileWhoseAsideNameIsTooLongSaysSo) {
  // 250 bytes plus ".corrupt-1" make 260, too long for a name whatever the number. The log must
  // give that reason and not claim that the numbers ran out.
  const fs::path file = folder_.path() / std::string(250, 'c');
  writeFile(file, "not json");
  auto store = open(file);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("File name too long"), std::string::npos) << log_[0];
  EXPECT_EQ(log_[0].find("no free"), std::string::npos) << log_[0];
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(readFile(file), "not json");
}

TEST_F(SettingsSavingTest, TheFileKeepsItsModeAndANewOneGetsTheUsualOne) {
  // A fixed mask makes the new file's mode predictable: 0666 without 022 is 0644.
  const mode_t oldMask = ::umask(022);
  auto store = open(file_);
  store->setInt("Get_Level", 1);
  ASSERT_TRUE(store->flush());
  struct stat status {};
  ASSERT_EQ(::stat(file_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);

  // 0664 has the group write bit that the mask 022 clears at creation, so the old mode must be
  // carried over to the new file explicitly.
  for (const mode_t mode : {0600u, 0640u, 0664u}) {
    ASSERT_EQ(::chmod(file_.c_str(), mode), 0);
    store->setInt("Get_Level", static_cast<int>(mode));
    ASSERT_TRUE(store->flush());
    ASSERT_EQ(::stat(file_.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, mode);
  }
  ::umask(oldMask);
}

TEST_F(SettingsSavingTest, AStoreThatPlaysWithoutSavingReadsButNeverWritesNorCleansUp) {
  writeFile(file_, R"({"version":1,"values":{"Get_Level":2}})");
  const fs::path leftover = folder_.path() / "settings.json.tmp-Q7x2Lb";
  writeFile(leftover, "another copy's write, under way");
  // An empty path stands for having no file, so the level reads as 0; the file that cannot be
  // locked is still read and gives 2.
  const struct {
    const char* name;
    fs::path file;
    int level;
  } cases[] = {{"a file it cannot lock", file_, 2}, {"no file at all", fs::path(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    auto store = open(c.file, engine::StoreClaim::withoutSaving("no lock"));
    EXPECT_EQ(store->getInt("Get_Level"), c.level);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "settings: no lock; progress is not saved");
    store->setInt("Get_Level", 3);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->writeError(), "no lock");
    EXPECT_FALSE(store->writePending());
    // A store without the lock cannot tell a leftover from a write under way, so it must leave
    // temporary files alone.
    EXPECT_EQ(readFile(leftover), "another copy's write, under way");
    EXPECT_EQ(readFile(file_), R"({"version":1,"values":{"Get_Level":2}})");
  }
}

}  // namespace
