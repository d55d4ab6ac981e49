// The pack the build writes: every manifest picture as a PNG of exactly its manifest size, with
// the look its role promises, and the committed sounds and fonts copied under their game names.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "asset_test_support.h"
#include "generator/placeholder.h"
#include "generator/png_io.h"
#include "generator/role_palette.h"
#include "platform/files/whole_file.h"

namespace {

using assets_test::builtAssetDir;

// A nullopt from readFileStart turns into an empty vector, so a caller has to check the size
// before it indexes. The bytes are held as unsigned char so that values above 127 stay positive in
// comparisons and shifts.
std::vector<unsigned char> readPrefix(const std::filesystem::path& path, std::size_t count) {
  const std::string bytes = engine::readFileStart(path, count).value_or("");
  return {bytes.begin(), bytes.end()};
}

// The most significant byte comes first, so 00 00 04 00 gives 1024. Each byte is widened before
// its shift, because shifting a promoted int by 24 could reach the sign bit. Nothing checks the
// range: b must hold at least at + 4 bytes.
std::uint32_t bigEndian32(const std::vector<unsigned char>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

TEST(BuiltPack, EveryPictureIsAnRgbaPngOfItsManifestSize) {
  constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const auto& [path, entry] : assets_test::builtPictures()) {
    // Signature, IHDR length and type, width, height, bit depth, colour type.
    const auto header = readPrefix(path, 26);
    // Stops the test before the fixed offsets below are read from a header that is too short. The
    // signature fills bytes 0 to 7, the chunk type 12 to 15, the width 16 to 19 and the height 20
    // to 23.
    ASSERT_EQ(header.size(), 26U) << path << " is missing or truncated";
    EXPECT_TRUE(std::equal(kSignature.begin(), kSignature.end(), header.begin())) << path;
    EXPECT_EQ(std::string(header.begin() + 12, header.begin() + 16), "IHDR") << path;
    EXPECT_EQ(bigEndian32(header, 16), static_cast<std::uint32_t>(entry.width)) << path;
    EXPECT_EQ(bigEndian32(header, 20), static_cast<std::uint32_t>(entry.height)) << path;
    EXPECT_EQ(header[24], 8) << path << " bit depth";
    EXPECT_EQ(header[25], 6) << path << " is not RGBA";
  }
}

// One picture of each role in the pack, and the desktop icon, decoded to check the painted look.
std::vector<assets_test::BuiltPicture> onePicturePerRoleAndTheIcon() {
  // emplace keeps the first picture of a role and ignores later ones, so manifest order decides
  // which picture stands for its role.
  std::map<std::string, assets_test::BuiltPicture> perRole;
  std::vector<assets_test::BuiltPicture> sample;
  for (const auto& picture : assets_test::builtPictures()) {
    // Only the folder tells the icon from the pack, since builtPictures joins both lists. Pictures
    // from outside the pack folder go straight into the sample, whatever their role.
    if (picture.file.parent_path() != builtAssetDir())
      sample.push_back(picture);
    else
      perRole.emplace(picture.entry.role, picture);
  }
  for (const auto& [role, picture] : perRole) sample.push_back(picture);
  return sample;
}

TEST(BuiltPack, PicturesShowTheirRoleColourBorderAndLabel) {
  for (const auto& [file, entry] : onePicturePerRoleAndTheIcon()) {
    // The pixel checks below don't name the picture, so the trace adds it to their failure
    // messages.
    SCOPED_TRACE(entry.name);
    std::string error;
    const auto image = assets::readPng(file.string(), &error);
    ASSERT_TRUE(image.has_value()) << error;
    const assets::RoleStyle& style = assets::styleForRole(entry.role);
    const int w = image->width();
    const int h = image->height();
    switch (style.kind) {
      case assets::FillKind::Solid: {
        EXPECT_EQ(image->at(0, 0), assets::borderColour(style.fill));
        EXPECT_EQ(image->at(w - 1, h - 1), assets::borderColour(style.fill));
        EXPECT_EQ(image->at(2, 2), style.fill);
        // Counts every pixel that differs from the fill, border included. The limit counts the
        // border's corners twice, so it lies slightly above the real border: at 100 x 50 with a
        // border of 2 it is 600, while the border has 584 pixels. The label must make up more than
        // that difference.
        int ink = 0;
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) ink += image->at(x, y) == style.fill ? 0 : 1;
        }
        // More than the border alone: the label is there.
        EXPECT_GT(ink, 2 * (w + h) * assets::kBorderWidth);
        break;
      }
      case assets::FillKind::Translucent:
        EXPECT_EQ(image->at(w / 2, h - 4), style.fill);
        // The edge has to be opaque even though the fill inside it is translucent.
        EXPECT_EQ(image->at(0, h / 2).a, 255);
        break;
      case assets::FillKind::Frame:
        EXPECT_EQ(image->at(w / 2, h / 2).a, 0) << "overlay interior must stay transparent";
        EXPECT_EQ(image->at(0, h / 2), assets::borderColour(style.fill));
        // The border covers columns 0 to kBorderWidth - 1, so this is the first column of the
        // coloured band inside it.
        EXPECT_EQ(image->at(assets::kBorderWidth, h / 2), style.fill);
        break;
      case assets::FillKind::Glow:
        // A glow has no border to test: it must be nearly opaque in the centre and fully clear in
        // the corner.
        EXPECT_GT(image->at(w / 2, h / 2).a, 200);
        EXPECT_EQ(image->at(0, 0).a, 0);
        break;
    }
  }
}

// Sound file names exactly as the game plays them (blanks included).
constexpr const char* kSounds[] = {
    "BG_music.mp3", "Play area BG MUSIC.mp3", "other button.mp3", "main screen button.mp3",
    "Correct.mp3",  "wrong answer.mp3",       "postmortem.mp3",   "alphabet.mp3"};

// Accepts a file that opens with an ID3 tag or directly with an audio frame. For FF FB, the mask
// E0 keeps the top three bits of FB, which complete the eleven. The size checks make an empty or
// very short prefix return false.
bool startsLikeMp3(const std::vector<unsigned char>& b) {
  if (b.size() >= 3 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') return true;
  // MPEG audio frame sync: eleven set bits.
  return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
}

TEST(BuiltPack, SoundsAreSmallMp3FilesUnderTheirGameNames) {
  for (const char* name : kSounds) {
    const auto path = builtAssetDir() / name;
    // Checked first so that a missing file is reported as such, and because file_size throws when
    // there is no file.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(startsLikeMp3(readPrefix(path, 4))) << path << " does not start like an MP3";
    // Mono, low bit rate and at most two seconds keep each file small.
    EXPECT_LT(std::filesystem::file_size(path), 16U * 1024U) << path;
  }
}

TEST(BuiltPack, FontsAreTrueTypeFilesNamedByFamily) {
  for (const char* family : {"SnowForSanta", "AlphaMaleModern", "Times New Roman", "fallback"}) {
    const auto path = builtAssetDir() / "fonts" / (std::string(family) + ".ttf");
    const auto magic = readPrefix(path, 4);
    ASSERT_EQ(magic.size(), 4U) << path << " is missing";
    // An sfnt font file opens with one of several tags: version 1.0 as a number, "true", or "OTTO"
    // for OpenType fonts with CFF outlines. Any of the three passes, although the file is named
    // .ttf.
    const bool trueType = bigEndian32(magic, 0) == 0x00010000U ||
                          std::string(magic.begin(), magic.end()) == "true" ||
                          std::string(magic.begin(), magic.end()) == "OTTO";
    EXPECT_TRUE(trueType) << path;
  }
}

TEST(BuiltPack, EveryCommittedFontHasItsOriginAndLicenceRecorded) {
  const std::optional<std::string> read =
      engine::readWholeFile(assets_test::sourceAssetDir() / "fonts" / "LICENSES.md");
  ASSERT_TRUE(read) << "fonts/LICENSES.md is missing";
  const std::string& licences = *read;
  for (const auto& file :
       std::filesystem::directory_iterator(assets_test::sourceAssetDir() / "fonts")) {
    if (file.path().extension() != ".ttf") continue;
    // The backquotes are part of the search text, so a name can't match as the tail of a longer
    // one: `Bold.ttf` isn't found inside `SemiBold.ttf`.
    const std::string name = "`" + file.path().filename().string() + "`";
    EXPECT_NE(licences.find(name), std::string::npos) << name << " is not in LICENSES.md";
  }
}

}  // namespace
