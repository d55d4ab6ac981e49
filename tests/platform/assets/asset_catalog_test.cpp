/*
 * Tests asset lookup from the bottom up: reading a PNG header, judging a name, then asking whole
 * catalogs for pictures, fonts, sounds and text. The fixture builds a temporary asset root, each
 * catalog test writes its files there and keeps one catalog for its whole run. Answers are checked
 * together with the log lines gathered in log_, because a failed lookup must both return a usable
 * result and be reported once. The last test asks the built asset pack instead and needs
 * DETECTIVE_ASSET_DIR at compile time.
 */
#include "platform/assets/asset_catalog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/temp_folder.h"
#include "platform/log/log.h"
#include "tests/game_support/png_bytes.h"

namespace {

namespace fs = std::filesystem;

using game_support::pngHeader;

TEST(PngHeader, ReadsTheSizeOfAValidHeaderOnly) {
  const std::string valid = pngHeader(1024, 386);
  // Each variant damages one byte of a 33-byte header: 8 of signature, 4 of length, 4 of chunk
  // type, 13 of data and 4 of checksum. Index 1 is the P of the signature, index 12 the first
  // letter of the chunk type and index 32 the last checksum byte.
  std::string badSignature = valid;
  badSignature[1] = 'J';
  std::string badChecksum = valid;
  badChecksum[32] ^= 1;
  std::string notIhdr = valid;
  notIhdr[12] = 'X';
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<engine::Size> size;
  };
  // The reader needs the full 33 bytes, so 32 are refused, while 100 bytes after them are ignored.
  // PNG sides end at 2^31 - 1, which makes 0x80000000 one too many. Colour type 6 allows 8 or 16
  // bits, not 4, and type 5 is not defined.
  const Case cases[] = {
      {"valid", valid, engine::Size{1024, 386}},
      {"valid with pixel data after it", valid + std::string(100, '\0'), engine::Size{1024, 386}},
      {"grey 1 bit", pngHeader(3, 5, 1, 0), engine::Size{3, 5}},
      {"truncated", valid.substr(0, 32), std::nullopt},
      {"empty", "", std::nullopt},
      {"bad signature", badSignature, std::nullopt},
      {"bad checksum", badChecksum, std::nullopt},
      {"first chunk not IHDR", notIhdr, std::nullopt},
      {"zero width", pngHeader(0, 10), std::nullopt},
      {"zero height", pngHeader(10, 0), std::nullopt},
      {"width beyond 2^31", pngHeader(0x80000000u, 10), std::nullopt},
      {"RGBA with 4 bits", pngHeader(10, 10, 4, 6), std::nullopt},
      {"unknown colour type", pngHeader(10, 10, 8, 5), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::readPngSize(c.bytes), c.size) << c.name;
}

// The limit is inclusive and holds for each side alone: 8192 x 8192 passes, but 8193 x 1 fails
// despite its few pixels.
TEST(PictureHeader, RefusesASideBeyondTheLargestPictureSide) {
  struct Case {
    std::string bytes;
    std::optional<engine::Size> size;
    // Empty when the header is accepted; otherwise the exact text expected, which also labels a
    // failing case.
    const char* problem;
  };
  const Case cases[] = {
      {pngHeader(8192, 8192), engine::Size{8192, 8192}, ""},
      {pngHeader(8193, 1), std::nullopt, "8193 x 1 pixels, more than 8192 a side"},
      {pngHeader(1, 8193), std::nullopt, "1 x 8193 pixels, more than 8192 a side"},
      {pngHeader(100000, 100000), std::nullopt, "100000 x 100000 pixels, more than 8192 a side"},
      {"not a picture at all", std::nullopt, "not a PNG"},
  };
  for (const Case& c : cases) {
    const engine::PictureHeader header = engine::checkPictureHeader(c.bytes);
    EXPECT_EQ(header.size, c.size) << c.problem;
    EXPECT_EQ(header.problem, c.problem);
  }
}

// Spaces and underscores are fine, separators of either kind are not. Two dots in a row are
// refused even inside a name such as x..png, which could not climb out of a folder.
TEST(AssetNames, OnlyPlainFileNamesArePlain) {
  const std::pair<const char*, bool> cases[] = {
      {"Play.png", true},
      {"Play area BG MUSIC.mp3", true},
      {"Real_Obj_3_5.png", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../settings.json", false},
      {"fonts/fallback.ttf", false},
      {"/etc/passwd", false},
      {"a\\b.png", false},
      {"x..png", false},
  };
  for (const auto& [name, plain] : cases) {
    EXPECT_EQ(engine::AssetCatalog::isPlainName(name), plain) << name;
  }
}

// An asset root of its own with a folder above it that must stay out of reach.
class AssetCatalogTest : public ::testing::Test {
 protected:
  // Runs after the members are initialised, so root_ is already set. Creating the subfolders also
  // creates the root above them.
  AssetCatalogTest() {
    fs::create_directories(root_ / "fonts");
    fs::create_directories(root_ / "sub");
  }
  // The temporary stream closes at the end of the statement, so the bytes are on file before a
  // catalog looks for them. Binary mode matters because the PNG signature contains line-end
  // characters that text mode may translate. The folder must exist, as a stream does not create
  // one.
  void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  engine::AssetCatalog catalog() { return engine::AssetCatalog(root_, logger_); }

  // The order of these members counts: root_ is computed from folder_, and log_ has to exist
  // before logger_ and outlive it, because the logger's sink appends to it.
  engine::TempFolder folder_{"asset-catalog-test"};
  fs::path root_ = folder_.path() / "assets";
  std::vector<std::string> log_;
  engine::Logger logger_{[this](std::string_view line) { log_.emplace_back(line); }};
};

TEST_F(AssetCatalogTest, RefusesNamesThatLeaveTheRootEvenWhenTheFileExists) {
  // Both files are real and have valid headers, so a refusal can come from the name alone and not
  // from a missing or broken file.
  write(folder_.path() / "outside.png", pngHeader(10, 10));
  write(root_ / "sub" / "inside.png", pngHeader(10, 10));
  auto assets = catalog();
  for (const char* name : {"../outside.png", "sub/inside.png", "sub\\inside.png"}) {
    EXPECT_EQ(assets.resolve(name), std::nullopt) << name;
    EXPECT_EQ(assets.pictureSize(name), engine::AssetCatalog::kPlaceholderSize) << name;
    EXPECT_FALSE(assets.hasPicture(name));
  }
  // Three names with three questions each make nine lookups but three lines: a name is reported at
  // its first refusal and then stays quiet.
  ASSERT_EQ(log_.size(), 3u) << "one line per refused name";
  EXPECT_EQ(log_[0], "asset: refused \"../outside.png\" (only plain file names are allowed)");
}

TEST_F(AssetCatalogTest, PictureSizesComeFromThePngHeader) {
  // The text after the header is no pixel data, so this passes only while the size is taken from
  // the header without decoding the picture.
  write(root_ / "Up_panal.png", pngHeader(1024, 386) + "pixels follow");
  auto assets = catalog();
  EXPECT_EQ(assets.pictureSize("Up_panal.png"), (engine::Size{1024, 386}));
  EXPECT_TRUE(assets.hasPicture("Up_panal.png"));
  EXPECT_TRUE(log_.empty());
}

TEST_F(AssetCatalogTest, MissingAndBrokenPicturesGetThePlaceholderAndOneLineEach) {
  write(root_ / "Broken.png", "this is no picture");
  // Twenty bytes end right after the width (bytes 16 to 19) and before the height, so no size can
  // be read.
  write(root_ / "Short.png", pngHeader(10, 10).substr(0, 20));
  // This header is well formed; it is the side limit that turns it down, which is why its log line
  // gives the dimensions and not "not a PNG".
  write(root_ / "Huge.png", pngHeader(100000, 100000) + "no pixels follow");
  auto assets = catalog();
  // Three rounds of four names and two questions make 24 lookups. The log keeps four lines, in the
  // order in which the names were first asked for.
  for (int round = 0; round < 3; ++round) {
    for (const char* name : {"Missing.png", "Broken.png", "Short.png", "Huge.png"}) {
      EXPECT_EQ(assets.pictureSize(name), engine::AssetCatalog::kPlaceholderSize) << name;
      EXPECT_FALSE(assets.hasPicture(name)) << name;
    }
  }
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "asset: missing picture \"Missing.png\", using a placeholder",
                      "asset: broken picture \"Broken.png\" (not a PNG), using a placeholder",
                      "asset: broken picture \"Short.png\" (not a PNG), using a placeholder",
                      "asset: broken picture \"Huge.png\" (100000 x 100000 pixels, more than "
                      "8192 a side), using a placeholder"}));
}

TEST_F(AssetCatalogTest, FontsByFamilyWithTheFallbackForMissingOnes) {
  // The content is no real font, so the lookup goes by file name and does not parse what it finds.
  write(root_ / "fonts" / "Times New Roman.ttf", "font");
  write(root_ / "fonts" / "fallback.ttf", "font");
  auto assets = catalog();
  EXPECT_EQ(assets.fontFile("Times New Roman"), root_ / "fonts" / "Times New Roman.ttf");
  // A name that already ends in .ttf finds the same file; the ending is not added twice.
  EXPECT_EQ(assets.fontFile("Times New Roman.ttf"), root_ / "fonts" / "Times New Roman.ttf");
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(assets.fontFile("Marker Felt"), root_ / "fonts" / "fallback.ttf");
  EXPECT_EQ(assets.fontFile("Marker Felt"), root_ / "fonts" / "fallback.ttf");
  EXPECT_EQ(assets.fontFile("../../Evil"), root_ / "fonts" / "fallback.ttf");
  // Marker Felt was asked for twice and reported once, and the name with ../ adds the second line.
  EXPECT_EQ(log_.size(), 2u) << "one line per missing family";
}

TEST_F(AssetCatalogTest, WithoutAFallbackAMissingFontIsNone) {
  auto assets = catalog();
  EXPECT_EQ(assets.fontFile("Marker Felt"), std::nullopt);
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(AssetCatalogTest, SoundsAndTextFilesByName) {
  write(root_ / "wrong answer.mp3", "mp3");
  write(root_ / "hideen_obj_hint_partical.plist", "<plist/>");
  auto assets = catalog();
  EXPECT_EQ(assets.soundFile("wrong answer.mp3"), root_ / "wrong answer.mp3");
  // The second argument is the largest size in bytes. The text is exactly 8 bytes long, so a file
  // at the limit is still read.
  EXPECT_EQ(assets.readText("hideen_obj_hint_partical.plist", 8).text, "<plist/>");
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(assets.soundFile("silence.mp3"), std::nullopt);
  EXPECT_EQ(assets.readText("none.plist", 8).text, std::nullopt);
  EXPECT_EQ(assets.readText("sub", 8).text, std::nullopt) << "a folder is no file";
  // One line each for the missing sound, the missing text and the folder.
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(AssetCatalogTest, ATextFileOverItsLimitIsLeftForTheCallerToReport) {
  write(root_ / "big.plist", "123456789");
  auto assets = catalog();
  const engine::LimitedRead read = assets.readText("big.plist", 8);
  EXPECT_EQ(read.text, std::nullopt);
  EXPECT_TRUE(read.tooLarge);
  // The reason carries both the limit and the real size, so a caller can report the problem
  // without opening the file again.
  EXPECT_EQ(read.reason, "larger than 8 bytes: 9 bytes");
  EXPECT_TRUE(log_.empty()) << "not a missing file";
}

TEST(BuiltAssetPack, SizesReadThroughTheCatalog) {
  engine::Logger quiet;
  engine::AssetCatalog assets(DETECTIVE_ASSET_DIR, quiet);
  EXPECT_EQ(assets.pictureSize("Main_Bg.png"), (engine::Size{1024, 768}));
  EXPECT_TRUE(assets.fontFile("fallback").has_value());
  EXPECT_TRUE(assets.soundFile("Correct.mp3").has_value());
}

}  // namespace
