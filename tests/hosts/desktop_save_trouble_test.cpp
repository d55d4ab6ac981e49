// What the desktop game does when progress or a screenshot cannot be written: it tells the player
// once, plays on, and its exit code says so.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "desktop_process.h"
#include "platform/headless/temp_folder.h"
#include "tests/helpers/folder_files.h"

namespace desktop_test {
namespace {

namespace fs = std::filesystem;

// Both tests and the screenshot cases look for this line to prove that the run went its full
// length after the trouble. It must agree with the "3" that threeSeconds passes: a run of another
// length would print another time.
constexpr const char* kPlayedOn = "quit at 3.000000 s: the time given with --seconds ran out";

// A run of three seconds from the title with the settings file `store`; `more` are further options.
Launch threeSeconds(const fs::path& store, std::vector<std::string> more = {}) {
  Launch run;
  run.args = {"--fixed-step", "--store", store.string(), "--seconds", "3"};
  // The further options go behind the common ones, so a caller can add a screenshot but need not
  // repeat the store or the length.
  run.args.insert(run.args.end(), more.begin(), more.end());
  run.env = headlessEnvironment();
  return run;
}

TEST(DesktopSaveTrouble, AFolderThatCannotBeMadeIsToldOnceAndPlayGoesOn) {
  const engine::TempFolder folder("desktop-no-folder");
  // A plain file takes the name of the parent folder, so "data/detective" cannot be made below it.
  // The temporary stream closes at the end of this statement, which puts the file on disk before
  // the game starts.
  std::ofstream(folder.path() / "data") << "not a folder";
  const fs::path data = folder.path() / "data" / "detective";
  const Outcome outcome = runDetective(threeSeconds(data / "settings.json"));
  EXPECT_EQ(outcome.exitCode, 3) << outcome.err;
  // The text stops at the colon because the system's reason follows it, and that wording is not
  // pinned here. The path is the folder's, not that of the settings file.
  EXPECT_EQ(outcome.errCount("desktop: cannot create \"" + data.string() + "\": "), 1)
      << outcome.err;
  EXPECT_TRUE(outcome.errHas("; progress is not saved")) << outcome.err;
  // This is the line the failed save in the next test prints. Here the missing folder has already
  // been reported, so a second message would tell the same trouble twice.
  EXPECT_EQ(outcome.errCount("progress could not be saved"), 0) << "told once: " << outcome.err;
  EXPECT_TRUE(outcome.errHas(kPlayedOn)) << outcome.err;
}

TEST(DesktopSaveTrouble, AFailedSaveIsToldOnceWithItsReasonAndPathAndPlayGoesOn) {
  const engine::TempFolder folder("desktop-full-disk");
  const fs::path store = folder.path() / "settings.json";
  // The limit below also stops this screenshot, so one run meets both troubles and the exit code
  // shows which of them wins: 3, not 4.
  Launch run = threeSeconds(store, {"--screenshot-at", "1", (folder.path() / "a.png").string()});
  run.fileSizeLimit = 16;  // the settings of a first start are larger
  const Outcome outcome = runDetective(run);
  EXPECT_EQ(outcome.exitCode, 3) << "a failed save comes before a failed screenshot: "
                                 << outcome.err;
  EXPECT_EQ(outcome.errCount("desktop: progress could not be saved to \"" + store.string() +
                             "\": cannot write "),
            1)
      << outcome.err;
  EXPECT_TRUE(outcome.errHas("File too large")) << "the reason: " << outcome.err;
  EXPECT_TRUE(outcome.errHas(kPlayedOn)) << outcome.err;
  // Not even the first 16 bytes may stay behind under the settings file's name.
  EXPECT_FALSE(fs::exists(store));
}

struct ShotCase {
  const char* name;
  const char* shot;  // in the test's folder
  // With no value the run gets no size limit, as in the case where only the folder is missing.
  std::optional<long> fileSizeLimit;
  const char* reason;
  bool overAnOldOne = false;  // a screenshot of that name is there before the run
};

const ShotCase kShotCases[] = {
    {"IntoAMissingFolder", "missing/shot.png", std::nullopt, "No such file or directory"},
    // The title's PNG is far larger than this; the settings file fits.
    {"OnAFullDisk", "shot.png", 4096, "File too large"},
    {"OverAnOldOneOnAFullDisk", "shot.png", 4096, "File too large", true},
};

// GoogleTest finds this through the namespace of ShotCase, so the two must stay together. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const ShotCase& c, std::ostream* out) {
  *out << c.name;
}

class DesktopScreenshotTrouble : public ::testing::TestWithParam<ShotCase> {};

TEST_P(DesktopScreenshotTrouble, LeavesNoFileNorPartAndTheRunExitsNonZero) {
  const ShotCase& c = GetParam();
  const engine::TempFolder folder("desktop-shot-trouble");
  const fs::path shot = folder.path() / c.shot;
  Launch run =
      threeSeconds(folder.path() / "settings.json", {"--screenshot-at", "1", shot.string()});
  run.fileSizeLimit = c.fileSizeLimit;
  if (c.overAnOldOne) std::ofstream(shot) << "the old picture";
  const Outcome outcome = runDetective(run);
  EXPECT_EQ(outcome.exitCode, 4) << outcome.err;
  EXPECT_TRUE(outcome.errHas("desktop: screenshot failed: cannot write \"" + shot.string() +
                             "\": " + c.reason))
      << outcome.err;
  EXPECT_TRUE(outcome.errHas(kPlayedOn)) << outcome.err;
  // The whole folder is listed, not just the screenshot's name, so a partly written file left
  // under some other name fails the test as well.
  const std::vector<std::string> names = folder_files::namesIn(folder.path());
  if (c.overAnOldOne) {
    EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.json.lock", "shot.png"}));
    std::ifstream old(shot);
    // The name alone would also be there after the old picture had been emptied or cut off, so its
    // content is compared too.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old picture");
  } else {
    EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.json.lock"}))
        << "no screenshot, whole or cut off";
  }
}

INSTANTIATE_TEST_SUITE_P(Shots, DesktopScreenshotTrouble, ::testing::ValuesIn(kShotCases),
                         [](const ::testing::TestParamInfo<ShotCase>& c) { return c.param.name; });

}  // namespace
}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
