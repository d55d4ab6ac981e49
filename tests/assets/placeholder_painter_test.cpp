// The generator's parts: label layout, bitmap font coverage, role colours and PNG files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asset_test_support.h"
#include "generator/bitmap_font.h"
#include "generator/label_layout.h"
#include "generator/placeholder.h"
#include "generator/png_io.h"
#include "generator/role_palette.h"

namespace {

using assets_test::committedManifest;

// Checks the steps that turn a manifest entry into a labelled placeholder picture on disk.
// Wrapping splits a name into lines, layout picks a scale for them, and the font and palette
// supply glyphs and colours. The label and font tests also run over the committed manifest, so a
// new picture name is covered without editing them. The PNG tests write and read real files in a
// temporary folder that their fixture creates and removes.
TEST(LabelWrap, BreaksAfterSeparatorsAndSplitsOnlyOverlongWords) {
  struct Case {
    const char* text;
    int maxChars;
    std::vector<std::string> lines;
  };
  // Separators stay at the end of their line, so the lines joined together give the text back.
  // With 9 characters, "Object_" takes 7 and adding "12_" would make 10, so a new line starts, and
  // "12_11.png" fills it exactly. A limit of 0 yields no lines.
  const Case cases[] = {
      {"Case_1_Bg.png", 40, {"Case_1_Bg.png"}},
      {"Panel_Object_12_11.png", 9, {"Panel_", "Object_", "12_11.png"}},
      {"Play area BG MUSIC.mp3", 10, {"Play area ", "BG MUSIC.", "mp3"}},
      {"Lockkkk.png", 4, {"Lock", "kkk.", "png"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"", 5, {}},
      {"abc", 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(assets::wrapLabel(c.text, c.maxChars), c.lines) << c.text << " / " << c.maxChars;
  }
}

TEST(LabelLayout, PicksTheLargestScaleThatFitsUpToTheCap) {
  // Seven glyphs of 5 columns with 6 gaps of 1 make 41 columns. Scale 7 would need 287 by 49
  // pixels and still fit this box, so the 6 comes from the cap.
  const auto wide = assets::layoutLabel("Map.png", 1000, 700, 6);
  EXPECT_EQ(wide.scale, 6);
  EXPECT_EQ(wide.lines, std::vector<std::string>{"Map.png"});
  // "Map.png" at scale 2 is 82 x 14 pixels; one pixel less room forces scale 1.
  EXPECT_EQ(assets::layoutLabel("Map.png", 82, 14, 6).scale, 2);
  EXPECT_EQ(assets::layoutLabel("Map.png", 81, 14, 6).scale, 1);
}

TEST(LabelLayout, PrefersASmallerScaleToCuttingWordsApart) {
  // At scale 2 a 50-pixel box holds 4 characters a line and would cut "Real_" apart;
  // scale 1 holds 8 and keeps every piece whole.
  const auto layout = assets::layoutLabel("Real_Obj_3_9.png", 50, 50, 3);
  EXPECT_EQ(layout.scale, 1);
  // "Real_" and "Obj_" together make 9 characters, one over the limit of 8, so the line breaks
  // there. "Obj_3_9." then fills its line exactly.
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"Real_", "Obj_3_9.", "png"}));
  // With no whole-word layout at all, words are cut rather than the label dropped.
  EXPECT_EQ(assets::layoutLabel("Lockkkk.png", 26, 40, 1).lines,
            (std::vector<std::string>{"Lock", "kkk.", "png"}));
}

TEST(LabelLayout, TinyPicturesDropTheSuffixThenClip) {
  // Three lines do not fit 20 pixels; two do once ".png" is gone.
  const auto small = assets::layoutLabel("Time-Icon.png", 30, 20, 3);
  // Dropping the suffix does not count as clipping. A 30-pixel line holds 5 characters (29
  // pixels), enough for "Time-" and for "Icon".
  EXPECT_FALSE(small.clipped);
  EXPECT_EQ(small.lines, (std::vector<std::string>{"Time-", "Icon"}));
  const auto tiny = assets::layoutLabel("Map_Dot.png", 10, 10, 3);
  // One glyph is 5 pixels wide and two with their gap are 11, so a 10-pixel box has room for a
  // single letter.
  EXPECT_TRUE(tiny.clipped);
  ASSERT_EQ(tiny.lines.size(), 1U);
  EXPECT_EQ(tiny.lines[0], "M");
}

TEST(LabelLayout, EveryManifestLabelFitsInsideItsPictureBorder) {
  for (const auto& entry : committedManifest()) {
    // The label gets 6 pixels less than the picture in each direction, so a 110 by 64 picture
    // leaves 104 by 58.
    const int boxW = entry.width - 6;
    const int boxH = entry.height - 6;
    const auto layout = assets::layoutLabel(entry.name, boxW, boxH, 6);
    // A clipped label is cut by design, so the fit is required just of the labels that are
    // reported as whole.
    if (layout.clipped) continue;
    EXPECT_LE(assets::labelWidth(layout.lines, layout.scale), boxW) << entry.name;
    EXPECT_LE(assets::labelHeight(layout.lines, layout.scale), boxH) << entry.name;
  }
}

TEST(BitmapFont, CoversEveryCharacterOfEveryPictureName) {
  for (const auto& entry : committedManifest()) {
    for (char c : entry.name) EXPECT_TRUE(assets::hasGlyph(c)) << "'" << c << "' in " << entry.name;
  }
  // '~' stands for a character the font lacks. If it ever gets a glyph, these two checks need
  // another character.
  EXPECT_FALSE(assets::hasGlyph('~'));
  EXPECT_EQ(assets::glyphFor('~').character, '?');
}

TEST(BitmapFont, GlyphRowsAreFiveColumnsWide) {
  // Walks printable ASCII, 32 to 126. Stopping before 127 also keeps a signed char from
  // overflowing.
  for (char c = ' '; c < 127; ++c) {
    if (!assets::hasGlyph(c)) continue;
    for (const char* row : assets::glyphFor(c).rows) {
      EXPECT_EQ(std::string(row).size(), static_cast<std::size_t>(assets::kGlyphWidth)) << c;
    }
  }
}

TEST(RolePalette, EveryRoleHasItsOwnColourAndADarkerBorder) {
  // insert returns false in second for a value already present, which exposes duplicates. Alpha is
  // part of the key, so two fills that differ in alpha alone count as different.
  std::set<std::tuple<int, int, int, int>> colours;
  std::set<std::string_view> roles;
  for (const assets::RoleStyle& style : assets::roleStyles()) {
    EXPECT_TRUE(roles.insert(style.role).second) << "role listed twice: " << style.role;
    EXPECT_TRUE(colours.insert({style.fill.r, style.fill.g, style.fill.b, style.fill.a}).second)
        << style.role << " shares its colour with another role";
    const assets::Rgba border = assets::borderColour(style.fill);
    // Compares channel sums and allows equality, because a black fill with sum 0 has nothing
    // darker.
    EXPECT_LE(border.r + border.g + border.b, style.fill.r + style.fill.g + style.fill.b);
  }
  // An unknown role falls back to the "misc" style instead of failing.
  EXPECT_EQ(assets::styleForRole("no such role").role, "misc");
}

// assets/README.md documents the placeholder colours, so its table must not drift.
TEST(RolePalette, ReadmeColourTableMatchesThePalette) {
  std::ifstream in(assets_test::sourceAssetDir() / "README.md");
  ASSERT_TRUE(in) << "assets/README.md is missing";
  // Matches table rows of the form | `name` | (10, 20, 30) | 255 |. The heading and other README
  // lines lack this shape and are skipped.
  const std::regex row(R"(^\| `(\w+)` \| \((\d+), (\d+), (\d+)\) \| (\d+) \|)");
  std::map<std::string, assets::Rgba> documented;
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::stoi(m[i].str())); };
    // Groups 2 to 4 are red, green and blue, and group 5 is alpha.
    documented[m[1].str()] = {channel(2), channel(3), channel(4), channel(5)};
  }
  // Equal counts, together with finding each palette role below, mean the README cannot list a
  // role the palette does not have.
  EXPECT_EQ(documented.size(), assets::roleStyles().size());
  for (const assets::RoleStyle& style : assets::roleStyles()) {
    const auto it = documented.find(std::string(style.role));
    ASSERT_NE(it, documented.end()) << style.role << " is missing from the README table";
    EXPECT_EQ(it->second, style.fill) << style.role;
  }
}

TEST(RolePalette, FullScreenBackgroundsAreMidDark) {
  for (const char* role : {"background", "map"}) {
    const assets::Rgba fill = assets::styleForRole(role).fill;
    // The weights add up to 1000, so the result stays on the 0 to 255 scale: a grey of 60, 60, 60
    // gives 60. Both limits are exclusive, so 31 to 109 passes.
    const int luminance = (299 * fill.r + 587 * fill.g + 114 * fill.b) / 1000;
    EXPECT_GT(luminance, 30) << role;
    EXPECT_LT(luminance, 110) << role;
  }
}

TEST(Placeholder, IsPaintedAtExactlyTheEntrySize) {
  // The sizes include a single pixel and a strip 8 pixels high, where border and label have little
  // or no room but the size must still be exact.
  const assets::ManifestEntry entries[] = {{"a.png", 1, 1, "object"},
                                           {"Thin.png", 220, 8, "scan"},
                                           {"Overlay.png", 40, 30, "overlay"},
                                           {"glow.png", 7, 5, "particle"}};
  for (const auto& entry : entries) {
    const assets::RgbaImage image = assets::paintPlaceholder(entry);
    EXPECT_EQ(image.width(), entry.width) << entry.name;
    EXPECT_EQ(image.height(), entry.height) << entry.name;
  }
}

// Gives each test an empty folder of its own, with the test's name in the path so that two tests
// of the fixture do not share files.
class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("asset-png-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left. A path that does not exist is not an
    // error for remove_all.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(PngFiles, RoundTripKeepsEveryPixel) {
  const assets::RgbaImage painted = assets::paintPlaceholder({"Case_Play.png", 110, 64, "button"});
  const auto path = (dir_ / "Case_Play.png").string();
  ASSERT_EQ(assets::writePng(path, painted), "");
  std::string error;
  const auto read = assets::readPng(path, &error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->bytes(), painted.bytes());
  // The temporary ".part" file must be gone once the write has succeeded.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(PngFiles, WriteIntoAMissingFolderFailsAndLeavesNothing) {
  const auto path = (dir_ / "missing" / "x.png").string();
  const std::string error = assets::writePng(path, assets::RgbaImage(4, 4));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
  // The writer must report the missing folder, not create it.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

TEST_F(PngFiles, ReadRefusesMissingAndNonPngFiles) {
  std::string error;
  EXPECT_FALSE(assets::readPng((dir_ / "none.png").string(), &error).has_value());
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  const auto fake = dir_ / "fake.png";
  // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
  // readPng opens the file.
  std::ofstream(fake) << "not a picture at all";
  EXPECT_FALSE(assets::readPng(fake.string(), &error).has_value());
  EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;
  // A true signature followed by garbage is caught by libpng, not crashed on.
  std::ofstream(dir_ / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbage garbage";
  // The file above is written in binary mode because its signature contains line-end bytes, which
  // text mode can change on some platforms.
  EXPECT_FALSE(assets::readPng((dir_ / "broken.png").string(), &error).has_value());
  EXPECT_NE(error.find("PNG read failed"), std::string::npos) << error;
}

}  // namespace
