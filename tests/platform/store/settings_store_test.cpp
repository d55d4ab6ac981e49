/*
 * Exercises the settings store against real files: loading, flushing, setting aside what cannot be
 * read, and cleaning up after a write cut short. A store reads its file when it is constructed and
 * then answers from memory; flush and writePending put the values on disk. Most tests change one
 * store and open a second on the same path to see what a later run would get. The fixture's logger
 * gathers the lines, whose number and wording are checked as closely as the files. Some tests put
 * folders, links, fifos or a file size cap in the way, to show that a failed load or write leaves
 * other files as they were.
 */
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "platform/store/store_file.h"
#include "tests/helpers/folder_files.h"
#include "tests/helpers/store_temporary_files.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh folder, with the log lines the store writes.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // Each call loads file_ from disk anew, while stores opened earlier keep their own values. Tests
  // that need another path assign file_ before calling this.
  std::unique_ptr<engine::SettingsStore> open() {
    return std::make_unique<engine::SettingsStore>(file_, logger_);
  }
  void writeFile(const fs::path& path, const std::string& text) {
    folder_files::writeFile(path, text);
  }
  std::string readFile(const fs::path& path) { return folder_files::readFile(path); }
  std::vector<std::string> names() const { return folder_files::namesIn(folder_.path()); }

  engine::TempFolder folder_{"settings-store-test"};
  // Initialised from folder_, which therefore has to be declared above it.
  fs::path file_ = folder_.path() / "settings.json";
  std::vector<std::string> log_;
  // The lambda reaches log_ through this, so a store made with the logger must not log after the
  // fixture is gone.
  engine::Logger logger_{[this](std::string_view line) { log_.emplace_back(line); }};
};

TEST_F(SettingsStoreTest, AMissingFileIsAnEmptyStoreAndReadsCreateNothing) {
  auto store = open();
  EXPECT_FALSE(store->getBool("Sound"));
  EXPECT_EQ(store->getInt("Get Hint"), 0);
  EXPECT_FALSE(store->contains("Sound"));
  // The reads above returned defaults, and none of them may have added its key: an added key would
  // count as a change and create a file.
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

  // Compared as parsed JSON, so the order of the keys and the spacing do not matter, only the
  // names, values and kinds.
  const nlohmann::json written = nlohmann::json::parse(readFile(file_));
  EXPECT_EQ(written, nlohmann::json::parse(R"({"version": 1, "values": {"Sound": true,
            "Get Hint": 5, "Score Of Case 7": -40, "Case 2 Open": false}})"));

  auto later = open();
  EXPECT_EQ(later->values(), store->values());
  EXPECT_TRUE(log_.empty());
}

TEST_F(SettingsStoreTest, BoolsAndIntsKeepTheirKindOnDisk) {
  auto store = open();
  // 1 and 0 are the integers that could be mistaken for true and false, so they show that the kind
  // is stored and not inferred from the value.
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
  // The second store sees the 3 on disk, while the first still answers 4 from memory.
  EXPECT_EQ(open()->getInt("Level"), 3);
}

TEST_F(SettingsStoreTest, WritePendingWritesOnlyChangesAndIsNotTheGamesFlush) {
  auto store = open();
  int flushes = 0;
  // Counts only the calls made through flush(); the writePending() calls below must leave it at 0.
  store->setFlushObserver([&flushes](bool) { ++flushes; });

  // Having nothing to write counts as success, not as failure.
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

TEST_F(SettingsStoreTest, LeftoverTemporaryFilesFromAKilledWriteAreRemovedAtTheNextLoad) {
  auto store = open();
  store->setInt("Level", 3);
  store->flush();
  // The process died after writing the new file but before the rename; older builds wrote
  // "<file>.tmp", this one "<file>.tmp-" and six letters.
  const fs::path leftovers[] = {folder_.path() / "settings.json.tmp",
                                folder_.path() / "settings.json.tmp-Q7x2Lb"};
  for (const fs::path& leftover : leftovers) {
    // The text lacks its closing braces and holds Level 4. Reading 3 below shows that the leftover
    // was neither loaded nor renamed into place.
    writeFile(leftover, R"({"version":1,"values":{"Level":4)");
  }
  // Files that are not this store's temporary files stay.
  const fs::path others[] = {
      folder_.path() / "other.json.tmp",          folder_.path() / "settings.tmp",
      folder_.path() / "settings.json.tmp2",      folder_.path() / "other.json.tmp-Q7x2Lb",
      folder_.path() / "settings.json.tmp-Q7x2L", folder_.path() / "settings.json.tmp-Q7x2Lbc",
      folder_.path() / "settings.json.tmp-Q7.2Lb"};
  // Each name misses the pattern by one detail: another file's name, a character after ".tmp",
  // five or seven characters after the dash where six are needed, or a dot among the six.
  for (const fs::path& other : others) writeFile(other, "keep");

  auto later = open();
  EXPECT_EQ(later->getInt("Level"), 3);
  ASSERT_EQ(log_.size(), 2u);
  // The folder may be listed in any order, so a leftover's line may be either of the two.
  for (const fs::path& leftover : leftovers) {
    EXPECT_FALSE(fs::exists(leftover)) << leftover;
    EXPECT_TRUE(log_[0].find(leftover.string()) != std::string::npos ||
                log_[1].find(leftover.string()) != std::string::npos)
        << leftover;
  }
  for (const fs::path& other : others) EXPECT_EQ(readFile(other), "keep") << other;
  later->setInt("Level", 5);
  ASSERT_TRUE(later->flush());
  EXPECT_EQ(open()->getInt("Level"), 5);
  // Exactly the settings file and the near misses may remain, so neither the leftovers nor a
  // temporary file of the last flush is there. The list is sorted to match names().
  std::vector<std::string> expected = {"settings.json"};
  for (const fs::path& other : others) expected.push_back(other.filename().string());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names(), expected) << "the write left nothing of its own behind";
}

TEST_F(SettingsStoreTest, NothingAtATemporaryFileNameBlocksAWriteNorIsItRemoved) {
  // Each setup puts something that is not a plain file at a name of the store's temporary files.
  struct Case {
    const char* name;
    const char* at;
    std::function<void(const fs::path&)> make;
  };
  const fs::path elsewhere = folder_.path() / "elsewhere.txt";
  // Every name here matches the store's own pattern, so only the kind of the entry can keep it
  // from being removed. The folders are not empty, so that losing their content would show.
  const Case cases[] = {
      {"folder at the older fixed name", "settings.json.tmp",
       [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"folder at a name of the new kind", "settings.json.tmp-AAAAAA",
       [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"link at a name of the new kind", "settings.json.tmp-BBBBBB",
       [&elsewhere](const fs::path& p) { fs::create_symlink(elsewhere, p); }},
      {"fifo at the older fixed name", "settings.json.tmp",
       [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so each starts by emptying it.
    for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
    writeFile(elsewhere, "someone's file");
    const fs::path thing = folder_.path() / c.at;
    c.make(thing);
    // symlink_status looks at the entry itself; plain status would follow the link and report the
    // file behind it.
    const auto before = fs::symlink_status(thing).type();
    log_.clear();

    auto store = open();
    store->setInt("Level", 2);
    // The flush has to succeed beside the obstacle, which means through a temporary name that is
    // free.
    ASSERT_TRUE(store->flush()) << (log_.empty() ? "" : log_.back());
    EXPECT_EQ(open()->getInt("Level"), 2);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(fs::symlink_status(thing).type(), before);
    if (before == fs::file_type::directory) {
      EXPECT_TRUE(fs::is_directory(thing / "inside"));
    }
    EXPECT_EQ(readFile(elsewhere), "someone's file");
    // The obstacle is the only match: it is still there, and the write has removed its own
    // temporary file.
    EXPECT_EQ(temporaryFilesBeside(file_), std::vector<fs::path>{thing});
  }
}

TEST_F(SettingsStoreTest, ALinkInTheTemporaryFilesPlaceIsNeitherFollowedNorRemovedAtLoad) {
  const fs::path elsewhere = folder_.path() / "elsewhere.txt";
  writeFile(elsewhere, "someone's file");
  const fs::path temp = folder_.path() / "settings.json.tmp";
  // Writing through this link would change elsewhere.txt, a file that does not belong to the
  // store.
  fs::create_symlink(elsewhere, temp);

  auto store = open();
  EXPECT_TRUE(fs::is_symlink(temp)) << "only a plain file is removed";
  store->setInt("Level", 2);
  ASSERT_TRUE(store->flush());
  EXPECT_EQ(readFile(elsewhere), "someone's file");
  EXPECT_EQ(open()->getInt("Level"), 2);
}

TEST_F(SettingsStoreTest, ACorruptFileIsMovedAsideIntactAndTheStoreStartsEmpty) {
  // Each text breaks a different rule: cut short, wrong root, version missing or not 1, values
  // missing or not an object, text after the end, bad bytes. In the raw string \xff is four
  // characters, an escape that JSON does not have. The last one nests 100 lists, past the limit of
  // 64 levels.
  const std::string corrupt[] = {
      "",
      "{\"version\":1,\"values\":{\"Level\":3",
      "[1, 2, 3]",
      R"({"values":{"Level":3}})",
      R"({"version":2,"values":{"Level":3}})",
      R"({"version":1})",
      R"({"version":1,"values":[]})",
      R"({"version":1,"values":{"Level":3}} trailing)",
      "\xff\xfe garbage",
      R"({"version":1,"values":{"Level":"\xff"}})",
      // Nesting no game value has: writing it back would walk the stack out.
      R"({"version":1,"values":{"Deep":)" + std::string(100, '[') + std::string(100, ']') + "}}",
  };
  for (const std::string& text : corrupt) {
    SCOPED_TRACE(text);
    // Frees number 1 again, so every round expects the same aside name.
    fs::remove_all(folder_.path() / "settings.json.corrupt-1");
    writeFile(file_, text);
    log_.clear();

    auto store = open();
    EXPECT_TRUE(store->values().empty());
    EXPECT_FALSE(fs::exists(file_));
    const fs::path aside = folder_.path() / "settings.json.corrupt-1";
    ASSERT_EQ(store->setAside(), aside);
    // The bytes must be the same, even for the empty text, since the file may hold progress worth
    // rescuing.
    EXPECT_EQ(readFile(aside), text);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(file_.string()), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(aside.string()), std::string::npos) << log_[0];
  }
}

TEST_F(SettingsStoreTest, AFileAboveOneMebibyteIsKeptAsideUnparsedAndOneWithinLoads) {
  // The game's own file is a few hundred bytes; the README allows 1 MiB.
  constexpr std::size_t kMebibyte = 1 << 20;
  // 34 bytes; the padding below brings the text to exactly the size of the case, so only the size
  // decides whether it loads.
  const std::string settings = R"({"version":1,"values":{"Level":3}})";
  struct Case {
    std::size_t size;  // the settings padded with blanks, which JSON allows after the value
    bool loads;
  };
  // The limit itself still loads: 1048576 bytes are accepted and 1048577 are set aside.
  const Case cases[] = {
      {kMebibyte - 1, true},
      {kMebibyte, true},
      {kMebibyte + 1, false},
      {8 * kMebibyte, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
    const std::string text = settings + std::string(c.size - settings.size(), ' ');
    writeFile(file_, text);
    log_.clear();

    auto store = open();
    if (c.loads) {
      EXPECT_EQ(store->getInt("Level"), 3);
      EXPECT_FALSE(store->setAside().has_value());
      EXPECT_TRUE(log_.empty());
      continue;
    }
    EXPECT_TRUE(store->values().empty());
    const fs::path aside = folder_.path() / "settings.json.corrupt-1";
    ASSERT_EQ(store->setAside(), aside);
    EXPECT_EQ(readFile(aside), text);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("1 MiB"), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(aside.string()), std::string::npos) << log_[0];
    // The game starts fresh and saves again.
    store->setInt("Level", 1);
    // The bad file has moved away, so the path is free and saving works as for a new game.
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(open()->values(), store->values());
  }
}

TEST_F(SettingsStoreTest, AnEarlierCorruptFileIsNeverOverwritten) {
  writeFile(file_, "first");
  // The store made here is dropped at once. Opening it is what moves "first" to .corrupt-1 and
  // frees the path for "second".
  open();
  writeFile(file_, "second");
  auto store = open();
  EXPECT_EQ(store->setAside(), folder_.path() / "settings.json.corrupt-2");
  EXPECT_EQ(readFile(folder_.path() / "settings.json.corrupt-1"), "first");
  EXPECT_EQ(readFile(folder_.path() / "settings.json.corrupt-2"), "second");
}

TEST_F(SettingsStoreTest, OddValuesAreKeptReadAsAbsentAndWrittenBackUntilTheGameWritesTheKey) {
  struct OddCase {
    // Placed in the file unquoted, as JSON source, so a text value carries its own quotes.
    const char* json;
    const char* kind;  // named in the log line
  };
  // An int holds -2147483648 to 2147483647, so 2147483648 and -2147483649 are the first values
  // outside it on either side. 6.0 counts as a fraction although its value is whole.
  const OddCase cases[] = {
      {"6.0", "fraction"},
      {"-1.5", "fraction"},
      {"2147483648", "beyond 32 bits"},
      {"-2147483649", "beyond 32 bits"},
      {"18446744073709551615", "beyond 32 bits"},
      {"\"3\"", "text"},
      {"null", "null"},
      {"[1,2]", "list"},
      {R"({"a":true})", "object"},
  };
  for (const OddCase& odd : cases) {
    SCOPED_TRACE(odd.json);
    const std::string text = std::string(R"({"version":1,"values":{"Get_Level":5,"Sound":true,)") +
                             R"("Get_Current_Level":)" + odd.json + "}}";
    writeFile(file_, text);
    log_.clear();

    auto store = open();
    EXPECT_FALSE(store->setAside().has_value());
    EXPECT_EQ(store->getInt("Get_Level"), 5);
    EXPECT_TRUE(store->getBool("Sound"));
    // Loading and reading other keys say nothing about the odd value; the line comes when the game
    // first asks for that key.
    EXPECT_TRUE(log_.empty());
    // The four calls below see one state: defaults from the getters, absent for contains, and
    // present only for holdsOddValue.
    EXPECT_EQ(store->getInt("Get_Current_Level"), 0);
    EXPECT_FALSE(store->getBool("Get_Current_Level"));
    EXPECT_FALSE(store->contains("Get_Current_Level"));
    EXPECT_TRUE(store->holdsOddValue("Get_Current_Level"));
    ASSERT_EQ(log_.size(), 1u) << "one line per key, however often it is read";
    EXPECT_NE(log_[0].find("\"Get_Current_Level\""), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(odd.kind), std::string::npos) << log_[0];

    store->setInt("Get_Level", 6);
    ASSERT_TRUE(store->flush());
    const nlohmann::json flushed = nlohmann::json::parse(readFile(file_))["values"];
    // Saving another key must not lose the value that the game could not read.
    EXPECT_EQ(flushed["Get_Current_Level"], nlohmann::json::parse(odd.json));
    EXPECT_EQ(flushed["Get_Level"], 6);

    // The game's own write takes the key over: the odd value is forgotten, and the int is what a
    // later run loads.
    store->setInt("Get_Current_Level", 7);
    EXPECT_FALSE(store->holdsOddValue("Get_Current_Level"));
    ASSERT_TRUE(store->writePending()) << "replacing an odd value is a change";
    auto later = open();
    EXPECT_EQ(later->getInt("Get_Current_Level"), 7);
    EXPECT_TRUE(later->oddValues().empty());
  }
}

TEST_F(SettingsStoreTest, LogLinesShowControlCharactersOfKeysAndPathsEscaped) {
  // Keys come from the file and paths from the command line: neither may drive the terminal.
  file_ = folder_.path() / "set\x1b[2Jtings.json";
  writeFile(file_, "{\"version\":1,\"values\":{\"odd\\u001b[31mkey\":1.5}}");
  auto store = open();
  EXPECT_FALSE(store->getBool("odd\x1b[31mkey"));
  writeFile(file_, "not json");
  // The second line comes from this load, which finds a corrupt file and names its path.
  open();
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_NE(log_[0].find("\"odd\\x1b[31mkey\""), std::string::npos) << log_[0];
  EXPECT_NE(log_[1].find("set\\x1b[2Jtings.json"), std::string::npos) << log_[1];
  // No raw escape byte may be left anywhere in a line, not only in the parts checked above.
  for (const std::string& line : log_) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
}

TEST_F(SettingsStoreTest, ANonRegularFileIsNeverMovedNorReplaced) {
  // Each setup puts something at the settings path and returns what must survive untouched.
  struct Case {
    const char* name;
    const char* kind;  // named in the log line
    std::function<void(const fs::path&)> make;
  };
  // The store has to look at the kind before it reads: opening a fifo for reading would wait for a
  // writer, and /dev/null would read as an empty file. The two links show that the kind of the
  // target counts.
  const Case cases[] = {
      {"folder", "folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"fifo", "fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"link to a folder", "folder",
       [this](const fs::path& p) {
         fs::create_directories(folder_.path() / "docs" / "inside");
         // A relative target is resolved from the link's own folder, so this leads to the docs
         // folder made just above.
         fs::create_symlink("docs", p);
       }},
      {"link to a device", "device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all deletes a link itself and not its target, so docs needs its own removal below.
    fs::remove_all(file_);
    fs::remove_all(folder_.path() / "docs");
    c.make(file_);
    const auto before = fs::symlink_status(file_).type();
    log_.clear();

    auto store = open();
    EXPECT_TRUE(store->values().empty());
    EXPECT_FALSE(store->setAside().has_value());
    // One line at load names the kind; the failed flush below adds the second.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(c.kind), std::string::npos) << log_[0];
    store->setInt("Level", 1);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(log_.size(), 2u) << "a failed flush says so";

    // The entry is what it was: a link is still a link, not replaced by a regular file.
    EXPECT_EQ(fs::symlink_status(file_).type(), before);
    EXPECT_FALSE(fs::exists(folder_.path() / "settings.json.corrupt-1"));
    EXPECT_TRUE(temporaryFilesBeside(file_).empty());
    // This holds for the plain folder only, since a link to a folder has the type symlink; the
    // check on docs covers that case.
    if (before == fs::file_type::directory) {
      EXPECT_TRUE(fs::is_directory(file_ / "inside"));
    }
    if (fs::exists(folder_.path() / "docs")) {
      EXPECT_TRUE(fs::is_directory(folder_.path() / "docs" / "inside"));
    }
  }
}

TEST_F(SettingsStoreTest, MoveAsideAndReplaceRefuseAFolderThemselves) {
  fs::create_directories(file_ / "inside");
  std::string reason;
  // Called directly, without a store that has checked the kind first. A rename would move a folder
  // without complaint, so moveAside has to refuse it itself.
  EXPECT_FALSE(engine::moveAside(file_, &reason).has_value());
  EXPECT_FALSE(reason.empty());
  reason.clear();
  EXPECT_FALSE(engine::replaceFileAtomically(file_, "{}", &reason));
  // The reason names the obstacle, so a log line built from it tells the player what is in the
  // way.
  EXPECT_NE(reason.find("folder"), std::string::npos) << reason;
  EXPECT_TRUE(fs::is_directory(file_ / "inside"));
  EXPECT_FALSE(fs::exists(folder_.path() / "settings.json.corrupt-1"));
}

// The player keeps the real file elsewhere and links it in; the link must stay a link.
class LinkedSettingsTest : public SettingsStoreTest {
 protected:
  void SetUp() override {
    // Makes the target's folder but not the target, so the link dangles until a test writes real_.
    fs::create_directories(real_.parent_path());
    fs::create_symlink(fs::path("real") / "progress.json", file_);
  }
  fs::path real_ = folder_.path() / "real" / "progress.json";
};

TEST_F(LinkedSettingsTest, IsReadAndWrittenThroughToItsTarget) {
  writeFile(real_, R"({"version":1,"values":{"Level":3}})");
  // A temporary file named after this link would be longer than a name may be, so a write beside
  // the link instead of beside its target fails.
  file_ = folder_.path() / std::string(250, 'l');
  // A name of 250 bytes with the 11 bytes of a ".tmp-" suffix would be 261, above the usual 255.
  // This second link leads to the same target as the one from SetUp.
  fs::create_symlink(fs::path("real") / "progress.json", file_);

  auto store = open();
  EXPECT_EQ(store->getInt("Level"), 3);
  store->setInt("Level", 4);
  ASSERT_TRUE(store->flush());
  // A rename onto the link's own path would have replaced it with a regular file and left the old
  // progress behind in the target.
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(fs::read_symlink(file_), fs::path("real") / "progress.json");
  EXPECT_EQ(nlohmann::json::parse(readFile(real_))["values"]["Level"], 4);
  EXPECT_TRUE(temporaryFilesBeside(real_).empty());
  EXPECT_TRUE(log_.empty());
}

TEST_F(LinkedSettingsTest, ADanglingLinkGetsItsTargetWritten) {
  auto store = open();
  store->setInt("Level", 2);
  ASSERT_TRUE(store->flush());
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(open()->getInt("Level"), 2);
  // symlink_status does not follow links, so this proves that a regular file was created at the
  // target's place.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real_)));
}

TEST_F(LinkedSettingsTest, ACorruptTargetIsMovedAsideAndTheLinkStays) {
  writeFile(real_, "garbage");
  auto store = open();
  // The aside name comes from the target and lies beside it, not beside the link.
  EXPECT_EQ(store->setAside(), folder_.path() / "real" / "progress.json.corrupt-1");
  EXPECT_EQ(readFile(folder_.path() / "real" / "progress.json.corrupt-1"), "garbage");
  EXPECT_TRUE(fs::is_symlink(file_));
  // With its target moved away the link dangles, so this flush has to create the target anew.
  store->setInt("Level", 1);
  ASSERT_TRUE(store->flush());
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(open()->getInt("Level"), 1);
}

// Files of this process may grow to a few bytes only, as on a full disk, while this lives; the
// signal that would end the process becomes a failed write. A cap holds even for root.
class FileSizeCap {
 public:
  // The signal is ignored before the limit drops, because its default action ends the process.
  // std::signal returns the earlier handler, which is kept for the destructor.
  explicit FileSizeCap(rlim_t bytes) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit capped = old_;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without special rights.
    capped.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeCap() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    // Comes after the limit is back, so no write can meet the cap with the old handler in place.
    std::signal(SIGXFSZ, oldSignal_);
  }
  // A copy would restore the limit and the handler a second time, perhaps while another cap is
  // still meant to hold.
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;

 private:
  void (*oldSignal_)(int);
  rlimit old_{};
};

TEST_F(SettingsStoreTest, AFailedFlushKeepsThePreviousFileAndLogsOneLine) {
  auto store = open();
  store->setInt("Level", 3);
  ASSERT_TRUE(store->flush());

  store->setInt("Level", 4);
  log_.clear();
  {
    // 8 bytes are fewer than the smallest file the store writes, so the write fails partway. The
    // cap applies to the whole process, hence the narrow block around the flush.
    const FileSizeCap full(8);
    EXPECT_FALSE(store->flush());
  }
  // The change stays pending after the failure, so a later flush can still save it.
  EXPECT_TRUE(store->hasPendingWrites()) << "still to be written";
  // The cut-off temporary file is removed at once and does not wait for the next load.
  EXPECT_TRUE(temporaryFilesBeside(file_).empty());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find(file_.string()), std::string::npos) << log_[0];
  // The new text never reached the final name, so a later run still finds the last complete save.
  EXPECT_EQ(open()->getInt("Level"), 3);
  EXPECT_EQ(store->getInt("Level"), 4) << "the game goes on with its values";
}

TEST_F(SettingsStoreTest, TheFlushObserverHearsAfterEachGameFlushWhetherTheFileWasWritten) {
  const fs::path folder = folder_.path() / "data";
  engine::SettingsStore store(folder / "settings.json", logger_);
  std::vector<std::string> heard;
  // Recording the number of log lines proves the order: a failed flush logs its line first and
  // calls the observer afterwards, so "failed" comes with 1.
  store.setFlushObserver([&](bool written) {
    heard.push_back(std::string(written ? "written" : "failed") + " after " +
                    std::to_string(log_.size()) + " log lines");
  });
  store.setInt("Level", 1);
  EXPECT_TRUE(store.flush());
  // The folder is replaced by a plain file: the next flush cannot write.
  fs::remove_all(folder);
  writeFile(folder, "not a folder");
  store.setInt("Level", 2);
  EXPECT_FALSE(store.flush());
  // This write fails like the flush before it, yet the list below has just two entries, because
  // writePending does not call the observer.
  EXPECT_FALSE(store.writePending()) << "a pending write is no flush of the game's";
  EXPECT_EQ(heard,
            (std::vector<std::string>{"written after 0 log lines", "failed after 1 log lines"}));
}

// However deep the data folder, a line that names a file shows its whole path: the end of it, the
// file's name, is what a player needs to find a file moved aside and rescue their progress.
TEST_F(SettingsStoreTest, LogLinesShowALongPathWholeDownToTheFilesName) {
  fs::path deep = folder_.path();
  // Ten parts of 11 bytes, one of 5 and the 14 of "/settings.json" add 129 bytes to the folder's
  // path, well past the 80 characters at which shortened text is cut.
  for (int i = 0; i < 10; ++i) deep /= "dddddddddd";
  deep /= "eeee";
  fs::create_directories(deep);
  file_ = deep / "settings.json";
  ASSERT_GT(file_.string().size(), 120u);
  // Holds the opening quote but no closing one, so each check below can append the suffix of the
  // file that its line should name.
  const std::string quoted = "\"" + file_.string();
  // Expects exactly one line, containing the given text without the note about left-out bytes, and
  // then clears the log for the next step. An ASSERT failing in here leaves only the lambda.
  const auto wholeIn = [this](const std::string& shown) {
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(shown), std::string::npos) << log_[0];
    EXPECT_EQ(log_[0].find(" more byte"), std::string::npos) << log_[0];
    log_.clear();
  };

  writeFile(file_, "not json");
  open();
  wholeIn("moved to " + quoted + ".corrupt-1\"");

  // The corrupt file was moved away by the step before, so this load has only the leftover to
  // report.
  writeFile(file_.string() + ".tmp", "cut short");
  open();
  wholeIn("removed " + quoted + ".tmp\"");

  auto store = open();
  store->setInt("Level", 4);
  {
    const FileSizeCap full(8);
    EXPECT_FALSE(store->flush());
  }
  // The match stops at the dash, since the characters after it differ from write to write.
  wholeIn("cannot write " + quoted + ".tmp-");

  // The data folder was replaced by a plain file: the temporary file cannot be made in it.
  fs::remove_all(deep);
  writeFile(deep, "not a folder");
  store->setInt("Level", 5);
  // The same store fails for another reason now: the temporary file cannot even be created, so the
  // line says "create" and not "write".
  EXPECT_FALSE(store->flush());
  wholeIn("cannot create " + quoted + ".tmp-");

  fs::remove(deep);
  // Makes the settings path itself a folder, which the next load reports by kind without moving
  // it.
  fs::create_directories(file_);
  open();
  wholeIn(quoted + "\" is a folder");
}

TEST_F(SettingsStoreTest, AFlushIntoAFolderThatIsAFileFailsCleanly) {
  // The store's folder was replaced by a plain file: nothing can be created inside it.
  const fs::path folder = folder_.path() / "data";
  writeFile(folder, "not a folder");
  engine::SettingsStore store(folder / "settings.json", logger_);
  store.setBool("Sound", true);
  // The missing parent cannot be created either, because a plain file holds its name; the flush
  // must return false and not throw.
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(store.writePending());
  // Both writes failed and each logged once, so opening the store on this path had logged nothing.
  EXPECT_EQ(log_.size(), 2u) << "one line per failed write";
  EXPECT_EQ(readFile(folder), "not a folder");
}

TEST_F(SettingsStoreTest, AFailedRenameLeavesNoTemporaryFile) {
  fs::create_directories(file_ / "occupied");  // rename cannot replace a non-empty folder
  std::string reason;
  // Calls the replacing function directly, so that the clean-up is shown to be its own work and
  // not the store's.
  EXPECT_FALSE(engine::replaceFileAtomically(file_, "{}", &reason));
  EXPECT_FALSE(reason.empty());
  // Whatever was written beside the target before the refusal has to be gone again, or each failed
  // save would leave one more file.
  EXPECT_TRUE(temporaryFilesBeside(file_).empty());
  EXPECT_TRUE(fs::is_directory(file_ / "occupied"));
}

TEST_F(SettingsStoreTest, TheFirstFlushMakesAMissingDataFolder) {
  // Two levels are missing, so creating just the last folder would not be enough.
  engine::SettingsStore store(folder_.path() / "new" / "user" / "settings.json", logger_);
  store.setInt("Level", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(fs::exists(folder_.path() / "new" / "user" / "settings.json"));
}

}  // namespace
