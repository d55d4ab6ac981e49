// The game as `cmake --install` lays it out in a fresh prefix: the installed programs, started from
// another folder with no option, find the pack installed beside them, wherever the prefix was
// moved and whether the programs lie in bin/ or, as the Debian package has them, in games/.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/manifest_reader.h"
#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "tests/harness/headless_process.h"

#ifdef DETECTIVE_DESKTOP_TESTS
#include "desktop_process.h"
#include "desktop_screenshot.h"
#endif

namespace {

namespace fs = std::filesystem;

// Installs this build into `prefix`; what the install printed when it failed, else nothing.
std::optional<std::string> installInto(const fs::path& prefix, const fs::path& logFile) {
  const std::string command = std::string("'") + DETECTIVE_CMAKE + "' --install '" +
                              DETECTIVE_BUILD_DIR + "' --prefix '" + prefix.string() + "' > '" +
                              logFile.string() + "' 2>&1";
  if (std::system(command.c_str()) == 0) return std::nullopt;
  return engine::readWholeFile(logFile).value_or("(no output)");
}

// The programs' folder below the prefix, as this build installs them.
const fs::path kProgramDir = DETECTIVE_PROGRAM_DIR;

// `file`, a gzip file, unpacked; what gzip said when it could not.
std::string unpacked(const fs::path& file, const fs::path& into) {
  const std::string command = "gzip -dc '" + file.string() + "' > '" + into.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string text = engine::readWholeFile(into).value_or("(nothing)");
  return status == 0 ? text : "gzip failed: " + text;
}

// The trace lines that report a picture, sound or file the game asked for and did not find.
std::vector<std::string> missingAssets(const harness::HeadlessRun& run) {
  std::vector<std::string> missing;
  for (const harness::TraceLine& line : run.trace())
    if (line.event.starts_with("log asset: missing")) missing.push_back(line.event);
  return missing;
}

// Every file below `root`, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(root).string());
  return files;
}

// The pack as the sources define it: one picture per manifest line, the committed sounds, fonts
// and particle description, and the manifest itself.
std::set<std::string> committedPack() {
  const fs::path source = fs::path(DETECTIVE_SOURCE_DIR) / "assets";
  std::set<std::string> files = {"manifest.tsv"};
  for (const auto& entry : assets::readManifest((source / "manifest.tsv").string()))
    files.insert(entry.name);
  for (const char* folder : {"sounds", "particles", "fonts"}) {
    for (const auto& entry : fs::directory_iterator(source / folder)) {
      const fs::path name = entry.path().filename();
      const auto kind = name.extension();
      if (kind == ".mp3" || kind == ".plist") files.insert(name.string());
      if (kind == ".ttf") files.insert((fs::path("fonts") / name).string());
    }
  }
  return files;
}

class InstalledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto failure = installInto(prefix(), root_.path() / "install.log");
    ASSERT_FALSE(failure) << *failure;
  }

  fs::path prefix() const { return root_.path() / "prefix"; }
  harness::HeadlessProgram installedHeadless(const fs::path& at,
                                             const fs::path& programs = kProgramDir) const {
    harness::HeadlessProgram program;
    program.file = at / programs / "detective-headless";
    program.workingFolder = elsewhere_.path();
    return program;
  }

  engine::TempFolder root_{"installed-game"};
  engine::TempFolder elsewhere_{"installed-game-cwd"};  // the folder the programs start in
};

TEST_F(InstalledGame, ThePrefixHoldsTheProgramsThePackAndTheDocuments) {
  std::vector<std::string> expected = {
      (kProgramDir / "detective-headless").string(),
      "share/doc/detective/README.md",
      "share/doc/detective/copyright",
      "share/doc/detective/changelog.gz",
      "share/doc/detective/fonts/LICENSES.md",
      "share/doc/detective/fonts/licenses/DejaVu.txt",
      "share/doc/detective/sounds/LICENSE.md",
      "share/man/man6/detective-headless.6.gz",
  };
#ifdef DETECTIVE_DESKTOP_TESTS
  expected.insert(
      expected.end(),
      {(kProgramDir / "detective").string(), "share/applications/detective.desktop",
       "share/icons/hicolor/256x256/apps/detective.png", "share/man/man6/detective.6.gz"});
  // The icon's folder names its size, so the icon must be of that size.
  const std::string head =
      engine::readFileStart(prefix() / "share/icons/hicolor/256x256/apps/detective.png", 24)
          .value_or("");
  ASSERT_EQ(head.size(), 24u);
  const auto side = [&head](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value << 8 | static_cast<unsigned char>(head[i]);
    return value;
  };
  EXPECT_EQ(head.substr(12, 4), "IHDR");
  EXPECT_EQ(side(16), 256u);
  EXPECT_EQ(side(20), 256u);
#endif
  for (const std::string& file : expected)
    EXPECT_TRUE(fs::is_regular_file(prefix() / file)) << file;
  // The build's own tools and tests stay out of the prefix.
  EXPECT_FALSE(fs::exists(prefix() / kProgramDir / "detective-asset-gen"));
  EXPECT_FALSE(fs::exists(prefix() / kProgramDir / "hosts_tests"));
  // The pack is what the game loads and nothing of the build folder it was made in.
  EXPECT_EQ(filesUnder(prefix() / "share/detective/assets"), committedPack());
}

// The changelog and the manual pages are compressed without a file name or time, so the same
// sources give the same package, and unpack to this version's entry and the committed pages.
TEST_F(InstalledGame, TheCompressedDocumentsAreReproducibleAndUnpackToTheirSources) {
  struct Document {
    const char* installed;
    const char* committedPage;  // the page it must unpack to; null for the changelog
  };
  std::vector<Document> documents = {
      {"share/doc/detective/changelog.gz", nullptr},
      {"share/man/man6/detective-headless.6.gz", "detective-headless.6"}};
#ifdef DETECTIVE_DESKTOP_TESTS
  documents.push_back({"share/man/man6/detective.6.gz", "detective.6"});
#endif
  for (const Document& document : documents) {
    SCOPED_TRACE(document.installed);
    const fs::path file = prefix() / document.installed;
    const std::string head = engine::readFileStart(file, 8).value_or("");
    ASSERT_EQ(head.size(), 8u);
    EXPECT_EQ(head.substr(0, 2), "\x1f\x8b");  // gzip
    EXPECT_EQ(head[3] & 0x08, 0) << "the original file name is stored";
    EXPECT_EQ(head.substr(4, 4), std::string(4, '\0')) << "a modification time is stored";
    const std::string text = unpacked(file, root_.path() / "unpacked");
    if (document.committedPage) {
      const fs::path page = fs::path(DETECTIVE_SOURCE_DIR) / "packaging" / document.committedPage;
      EXPECT_EQ(text, engine::readWholeFile(page).value_or("(missing)"));
    } else {
      EXPECT_TRUE(text.starts_with("detective (" DETECTIVE_VERSION ") unstable; urgency=medium\n"))
          << text;
    }
  }
}

TEST_F(InstalledGame, TheHeadlessHostLoadsTheTitleWithEveryPictureFromAnotherFolder) {
  // bin/ as a plain install lays it out, games/ as the Debian package does: both sit one level
  // below the prefix, beside share/.
  for (const char* folder : {"bin", "games"}) {
    const fs::path programs = folder;
    SCOPED_TRACE(programs.string());
    if (programs != kProgramDir) {
      fs::create_directories(prefix() / programs);
      fs::copy_file(prefix() / kProgramDir / "detective-headless",
                    prefix() / programs / "detective-headless");
    }
    const harness::HeadlessRun run =
        runHeadlessBinary("--seconds 1", "", installedHeadless(prefix(), programs));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto title = run.first("scene -> ");
    ASSERT_TRUE(title) << run.err;
    EXPECT_EQ(title->event, "scene -> HelloWorld");
    EXPECT_EQ(missingAssets(run), std::vector<std::string>{});
  }
}

TEST_F(InstalledGame, AMovedPrefixPlaysFromThePackBesideItNotTheBuilds) {
  const fs::path moved = root_.path() / "moved";
  fs::rename(prefix(), moved);
  // The build's pack still has this picture: only the moved prefix's own pack can miss it.
  fs::remove(moved / "share/detective/assets/Main_Bg.png");
  const harness::HeadlessRun run = runHeadlessBinary("--seconds 1", "", installedHeadless(moved));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(missingAssets(run),
            std::vector<std::string>{"log asset: missing picture \"Main_Bg.png\", using a "
                                     "placeholder"});
}

#ifdef DETECTIVE_DESKTOP_TESTS
TEST_F(InstalledGame, TheDesktopHostShowsTheTitleFromAnotherFolder) {
  const fs::path shot = elsewhere_.path() / "title.png";
  desktop_test::Launch run;
  run.program = prefix() / kProgramDir / "detective";
  run.workingFolder = elsewhere_.path();
  run.args = {"--fixed-step", "--seconds",    "5", "--screenshot-at", "5", shot.string(),
              "--store",      "settings.json"};
  run.env = desktop_test::headlessEnvironment();
  const desktop_test::Outcome outcome = desktop_test::runDetective(run);
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_FALSE(outcome.errHas("missing")) << outcome.err;
  std::string error;
  const auto title = desktop_test::Screenshot::load(shot, &error);
  ASSERT_TRUE(title) << error << "\n" << outcome.err;
  const desktop_test::AssetPack pack;
  for (const desktop_test::OnScreen& item : desktop_test::kTitleAtFive)
    desktop_test::expectOnScreen(*title, pack, item, {1024, 768});
}
#endif

}  // namespace
