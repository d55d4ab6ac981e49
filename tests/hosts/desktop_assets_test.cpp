// Missing and broken files and a machine without sound: the desktop game says so once and plays on.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "desktop_process.h"
#include "desktop_screenshot.h"
#include "pack_copy.h"
#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "tests/game_support/png_bytes.h"

namespace desktop_test {
namespace {

namespace fs = std::filesystem;
using hosts_test::PackCopy;

std::string headOf(const std::string& picture, std::size_t bytes) {
  return engine::readFileStart(fs::path(DETECTIVE_ASSET_DIR) / picture, bytes).value_or("");
}

class DesktopAssetsTest : public ::testing::Test {
 protected:
  // Plays from the title to the map (the Play tap at 5 s), with a screenshot at 5 s.
  Outcome playToTheMap(const fs::path& pack, Launch::Environment env = headlessEnvironment()) {
    Launch run = scriptedRun(
        folder_.path(), kPlayAtFive,
        {"--assets", pack.string(), "--screenshot-at", "5", shot_.string(), "--seconds", "8"});
    run.env = std::move(env);
    return runDetective(run);
  }

  // The screenshot at 5 s shows the placeholder checker over `box`.
  void expectChecker(const engine::Rect& box) {
    constexpr Rgb kMagenta{255, 0, 255};
    constexpr Rgb kGrey{128, 128, 128};
    std::string error;
    const auto shot = Screenshot::load(shot_, &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_GE(shot->share(box, kMagenta), 0.3);
    EXPECT_GE(shot->share(box, kGrey), 0.3);
  }

  engine::TempFolder folder_{"desktop-assets"};
  fs::path shot_ = folder_.path() / "title.png";
};

TEST_F(DesktopAssetsTest, AMissingPictureIsDrawnAsACheckerOfThePlaceholderSize) {
  const PackCopy pack(folder_.path(), {"Play.png"}, {});
  const Outcome outcome = playToTheMap(pack.root());
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.errCount("Play.png"), 1) << outcome.err;
  EXPECT_TRUE(outcome.errHas("scene HelloWorld -> Map_View")) << "the Play tap still counts";

  expectChecker(viewBoxOf({64, 64, "placeholder"}, {512, 270}, {1024, 768}));
}

TEST_F(DesktopAssetsTest, APictureThatDoesNotDecodeIsACheckerOfItsOwnSize) {
  // A real PNG header (so the size is known) over a body that is not a picture.
  const PackCopy pack(folder_.path(), {}, {{"Type_1.png", headOf("Type_1.png", 33) + "garbage"}});
  const Outcome outcome = playToTheMap(pack.root());
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.errCount("picture Type_1.png cannot be decoded"), 1) << outcome.err;

  expectChecker(viewBoxOf(AssetPack().picture("Type_1.png"), {512, 600}, {1024, 768}));
}

TEST_F(DesktopAssetsTest, APictureOverTheSideLimitIsACheckerOfThePlaceholderSize) {
  // A header that claims 100000 x 100000: a decoder would size its buffer from it, 40 GB.
  const PackCopy pack(folder_.path(), {},
                      {{"Type_1.png", game_support::pngHeader(100000, 100000) + "garbage"}});
  const Outcome outcome = playToTheMap(pack.root());
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.errCount("Type_1.png"), 1) << outcome.err;
  EXPECT_TRUE(
      outcome.errHas("broken picture \"Type_1.png\" (100000 x 100000 pixels, more than "
                     "8192 a side)"))
      << outcome.err;
  EXPECT_TRUE(outcome.errHas("scene HelloWorld -> Map_View")) << "the game plays on";

  expectChecker(viewBoxOf({64, 64, "placeholder"}, {512, 600}, {1024, 768}));
}

struct SoundTrouble {
  const char* name;
  std::set<std::string> omit;
  std::map<std::string, std::string> replace;
  std::pair<std::string, std::string> env;
  const char* line;  // said exactly once, however often the sound is asked for
};

const SoundTrouble kSoundTroubles[] = {
    // The title and the map both play the music.
    {"MissingMusic", {"BG_music.mp3"}, {}, {}, "missing sound \"BG_music.mp3\""},
    {"BrokenEffect",
     {},
     {{"other button.mp3", "not a sound"}},
     {},
     "sound other button.mp3 cannot be loaded"},
    {"NoSoundOutput", {}, {}, {"SDL_AUDIODRIVER", "no-such-driver"}, "no sound, playing silently"},
};

void PrintTo(const SoundTrouble& trouble, std::ostream* out) {
  *out << trouble.name;
}

std::string soundTroubleName(const ::testing::TestParamInfo<SoundTrouble>& trouble) {
  return trouble.param.name;
}

class DesktopSoundTroubleTest : public DesktopAssetsTest,
                                public ::testing::WithParamInterface<SoundTrouble> {};

TEST_P(DesktopSoundTroubleTest, IsReportedOnceAndTheGamePlaysOn) {
  const SoundTrouble& trouble = GetParam();
  const PackCopy pack(folder_.path(), trouble.omit, trouble.replace);
  auto env = headlessEnvironment();
  if (!trouble.env.first.empty()) env.push_back(trouble.env);
  const Outcome outcome = playToTheMap(pack.root(), env);
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.errCount(trouble.line), 1) << outcome.err;
  EXPECT_TRUE(outcome.errHas("scene HelloWorld -> Map_View")) << outcome.err;
  EXPECT_TRUE(fs::is_regular_file(shot_));
}

INSTANTIATE_TEST_SUITE_P(Sounds, DesktopSoundTroubleTest, ::testing::ValuesIn(kSoundTroubles),
                         soundTroubleName);

}  // namespace
}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
