/*
 * Plays scripts and timed runs through runHeadless with a probe application, then judges each run
 * by its exit code, the trace, the error text and the events the probe recorded. The fixture's
 * run() turns arguments into options, points the store into a temporary folder and hands the
 * script over as a stream. Tests that need another store, trace target or a failing start change
 * the fixture's fields before calling run(), which reads them at that moment.
 */
#include "platform/headless/headless_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "platform/headless/temp_folder.h"
#include "tests/platform/host/probe_app.h"

namespace {

// Runs the probe application through the headless runner and keeps what it printed.
class HeadlessRunTest : public ::testing::Test {
 protected:
  // Gives back the runner's exit code, or -1 when the arguments do not parse. Without a script the
  // runner gets a null stream, which suits runs bounded by --seconds alone. Both output buffers
  // are emptied first, so they hold the latest run only.
  int run(std::vector<std::string> args, const std::optional<std::string>& script) {
    std::string error;
    auto options = engine::parseHeadlessOptions(args, &error);
    EXPECT_TRUE(options) << error;
    if (!options) return -1;
    // Set after parsing, so it replaces any --store argument and the run writes inside the test's
    // own folder.
    options->store = store_;
    out_.str("");
    err_.str("");
    const auto record = record_;
    const bool startSucceeds = startSucceeds_;
    std::optional<std::istringstream> scriptStream;
    if (script) scriptStream.emplace(*script);
    return engine::runHeadless(
        *options, scriptStream ? &*scriptStream : nullptr,
        [record, startSucceeds] {
          return std::make_unique<host_test::ProbeApp>(record, startSucceeds);
        },
        *traceTo_, err_);
  }
  // Reads out_, so it shows nothing of a run whose trace was sent elsewhere through traceTo_.
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }

  // Must stay above store_: fields are initialised in the order they are declared, and store_ is
  // built from this folder's path.
  engine::TempFolder folder_{"headless-run-test"};
  std::filesystem::path store_ = folder_.path() / "settings.json";
  std::shared_ptr<host_test::ProbeRecord> record_ = std::make_shared<host_test::ProbeRecord>();
  bool startSucceeds_ = true;
  std::ostringstream out_;
  std::ostringstream err_;
  std::ostream* traceTo_ = &out_;
};

// Room for `room` bytes, then every write fails, as on a full disk.
class FullDevice : public std::streambuf {
 public:
  explicit FullDevice(std::size_t room) : room_(room) {}
  const std::string& written() const { return written_; }

 protected:
  // The buffer never sets up a put area, so each character written to the stream arrives here one
  // by one. Returning eof puts the stream into its failed state; a call with eof as the argument
  // carries no character and must report success.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (written_.size() >= room_) return traits_type::eof();
    written_.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::size_t room_;
  std::string written_;
};

TEST_F(HeadlessRunTest, TheScriptsEndEndsTheRunAfterItsLastFrame) {
  EXPECT_EQ(run({"--script", "-"}, "wait 0.5\ntap 10 10\n"), 0);
  // At the default 60 fps, 0.5 seconds are 30 frames. The tap begins at 30 and ends at 31, so the
  // run quits after 32 frames: 32 / 60 = 0.533.
  EXPECT_EQ(lines(), (std::vector<std::string>{"0.000 scene -> Probe", "0.533 quit"}));
  EXPECT_EQ(record_->events, (std::vector<std::string>{"began 10,10 @30", "ended 10,10 @31"}));
}

TEST_F(HeadlessRunTest, TheWindowScalesScriptCoordinates) {
  EXPECT_EQ(run({"--script", "-", "--window", "2048x1536"}, "tap 10 10\n"), 0);
  // Script coordinates are in the 1024x768 design space. A window of 2048x1536 doubles them, so
  // 10,10 reaches the probe as 20,20.
  EXPECT_EQ(record_->events, (std::vector<std::string>{"began 20,20 @0", "ended 20,20 @1"}));
}

TEST_F(HeadlessRunTest, SecondsRunsThatLongInVirtualFrames) {
  EXPECT_EQ(run({"--seconds", "2", "--fps", "30"}, std::nullopt), 0);
  EXPECT_EQ(lines(), (std::vector<std::string>{"0.000 scene -> Probe", "2.000 quit"}));
}

TEST_F(HeadlessRunTest, SecondsCapsALongerScript) {
  EXPECT_EQ(run({"--script", "-", "--seconds", "1"}, "wait 100\ntap 1 1\n"), 0);
  EXPECT_EQ(lines().back(), "1.000 quit");
  // The tap sits behind a wait of 100 seconds and the cap falls at 1, so the probe must never see
  // it.
  EXPECT_TRUE(record_->events.empty());
}

TEST_F(HeadlessRunTest, QuitInTheScriptEndsAtOnce) {
  EXPECT_EQ(run({"--script", "-"}, "wait 1\nquit\nwait 5\n"), 0);
  EXPECT_EQ(lines().back(), "1.000 quit");
}

TEST_F(HeadlessRunTest, TheGameEndingTheEngineEndsTheRun) {
  EXPECT_EQ(run({"--script", "-"}, "back\nwait 5\n"), 0);
  // The probe ends the engine on Back, so the five-second wait after it is not played and the
  // clock still reads zero.
  EXPECT_EQ(lines().back(), "0.000 quit");
}

TEST_F(HeadlessRunTest, DumpPrintsTheTreeAsTimedLines) {
  EXPECT_EQ(run({"--script", "-"}, "wait 0.25\ndump\n"), 0);
  const auto printed = lines();
  ASSERT_GE(printed.size(), 4u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test; the rest of the line is left open.
  EXPECT_EQ(printed[1].rfind("0.250 dump scene \"Probe\" pos=0.0,0.0", 0), 0u) << printed[1];
  EXPECT_EQ(printed[2].rfind("0.250 dump   layer ", 0), 0u) << printed[2];
}

TEST_F(HeadlessRunTest, ABadScriptLineExitsNonZeroBeforeAnythingRuns) {
  EXPECT_EQ(run({"--script", "-"}, "tap 1 1\n\nwait soon\n"), 2);
  EXPECT_EQ(err_.str(), "script line 3: \"soon\" is not a number\n");
  EXPECT_TRUE(out_.str().empty());
}

TEST_F(HeadlessRunTest, StartReplacesTheTitleWithTheNamedScreen) {
  EXPECT_EQ(run({"--seconds", "0.1", "--start", "Other"}, std::nullopt), 0);
  const auto printed = lines();
  ASSERT_GE(printed.size(), 2u);
  EXPECT_EQ(printed[0], "0.000 scene -> Probe");
  // The title opens first and the named screen takes over one frame later: 1 / 60 = 0.017.
  EXPECT_EQ(printed[1], "0.017 scene Probe -> Other");
}

TEST_F(HeadlessRunTest, AnUnknownScreenIsAnErrorListingTheKnownOnes) {
  EXPECT_EQ(run({"--seconds", "1", "--start", "Nowhere"}, std::nullopt), 2);
  EXPECT_EQ(err_.str(), "unknown screen \"Nowhere\"; known screens: Other\n");
}

TEST_F(HeadlessRunTest, AGameThatCannotStartExitsNonZero) {
  startSucceeds_ = false;
  EXPECT_EQ(run({"--seconds", "1"}, std::nullopt), 1);
  EXPECT_EQ(err_.str(), "the game could not start\n");
}

TEST_F(HeadlessRunTest, BackgroundWritesTheStoreAndFlushesAreTraced) {
  EXPECT_EQ(run({"--script", "-"}, "background\nforeground\n"), 0);
  EXPECT_EQ(record_->events, (std::vector<std::string>{"background", "foreground"}));
  engine::Logger quiet;
  // Opens the same file with a second store once the run is over, so the count must have reached
  // the disk and not just the memory of the run.
  EXPECT_EQ(engine::SettingsStore(folder_.path() / "settings.json", quiet).getInt("Backgrounds"),
            1);
}

TEST_F(HeadlessRunTest, ATraceThatCannotBeWrittenStopsTheRunAndExitsNonZero) {
  // Five bytes hold exactly the time "0.000"; the space after it is the first write to fail.
  FullDevice device(5);
  std::ostream full(&device);
  traceTo_ = &full;
  EXPECT_EQ(run({"--script", "-"}, "wait 1\ntap 10 10\n"), engine::kExitTraceLost);
  EXPECT_EQ(device.written(), "0.000");
  EXPECT_EQ(err_.str().rfind("detective-headless: cannot write the trace", 0), 0u) << err_.str();
  EXPECT_TRUE(record_->events.empty()) << "the run goes no further than the first lost line";
}

TEST_F(HeadlessRunTest, AFailedWriteOfThePendingSettingsExitsNonZeroAndSaysWhere) {
  // The settings folder is a plain file, so no write of the settings can succeed.
  std::ofstream(folder_.path() / "data") << "not a folder";
  // Has to come before run(), which copies the path into the options.
  store_ = folder_.path() / "data" / "settings.json";
  EXPECT_EQ(run({"--script", "-"}, "background\nwait 1\n"), engine::kExitSaveFailed);
  const auto trace = lines();
  ASSERT_FALSE(trace.empty());
  // The failed save does not cut the run short: the wait takes 60 frames, and with one more the
  // quit comes at 61 / 60 = 1.017. The loss shows in the exit code and the error text instead.
  EXPECT_EQ(trace.back(), "1.017 quit");
  EXPECT_TRUE(std::none_of(trace.begin(), trace.end(), [](const std::string& line) {
    return line.find("store flush") != std::string::npos;
  })) << "the host's write is no flush of the game's";
  EXPECT_NE(err_.str().find("progress was not saved"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("\"" + store_.string() + "\""), std::string::npos) << err_.str();
}

}  // namespace
