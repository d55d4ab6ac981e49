// The desktop picture cache on a software renderer: what it decodes and what it refuses first.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/asset_catalog.h"

#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "platform/sdl/picture_cache.h"
#include "tests/game_support/png_bytes.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// A cache drawing into a small surface: no window or video driver needed. Each picture name is a
// file of the test's folder, found without the asset catalog's own checks.
struct CacheRig {
  explicit CacheRig(std::size_t budgetBytes = kPictureBudgetBytes)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr),
        cache_(
            renderer_.get(),
            [this](const std::string& name) -> std::optional<fs::path> {
              const fs::path file = folder_.path() / name;
              return fs::exists(file) ? std::optional(file) : std::nullopt;
            },
            [this](const std::string& line) { log_.push_back(line); }, budgetBytes) {}

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
  }
  // A real PNG of that many pixels, one grey.
  void writePicture(const std::string& name, int width, int height) {
    SurfaceHandle picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(picture) << SDL_GetError();
    SDL_FillRect(picture.get(), nullptr, 0xFF808080);
    ASSERT_EQ(IMG_SavePNG(picture.get(), (folder_.path() / name).c_str()), 0) << IMG_GetError();
  }

  TempFolder folder_{"picture-cache-test"};
  SurfaceHandle surface_;
  RendererHandle renderer_;
  std::vector<std::string> log_;
  PictureCache cache_;
};

class PictureCacheTest : public ::testing::Test, protected CacheRig {};

TEST_F(PictureCacheTest, DecodesAPictureWithinTheSideLimit) {
  ASSERT_TRUE(renderer_) << SDL_GetError();
  const auto play = readWholeFile(fs::path(DETECTIVE_ASSET_DIR) / "Play.png");
  ASSERT_TRUE(play);
  write("Play.png", *play);
  EXPECT_NE(cache_.find("Play.png"), nullptr);
  EXPECT_EQ(cache_.decodeCount(), 1);
  EXPECT_TRUE(log_.empty());
}

TEST_F(PictureCacheTest, RefusesAHeaderClaimingASideOverTheLimitBeforeDecoding) {
  ASSERT_TRUE(renderer_) << SDL_GetError();
  // The header alone decides: a decoder would size its buffer from it, 40 GB.
  write("Huge.png", game_support::pngHeader(100000, 100000) + "no pixels follow");
  write("Wide.png", game_support::pngHeader(8193, 16) + "no pixels follow");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(cache_.find("Huge.png"), nullptr);
    EXPECT_EQ(cache_.find("Wide.png"), nullptr);
  }
  EXPECT_EQ(cache_.decodeCount(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "picture Huge.png is not decoded: 100000 x 100000 pixels, more than 8192 "
                      "a side",
                      "picture Wide.png is not decoded: 8193 x 16 pixels, more than 8192 a side"}));
}

// 16 x 16 pictures of 1 KiB decoded, two of them in the budget.
constexpr int kSide = 16;
constexpr std::size_t kPictureBytes = kSide * kSide * 4;

struct BudgetRig : CacheRig {
  BudgetRig() : CacheRig(2 * kPictureBytes) {
    for (const char* name : {"A.png", "B.png", "C.png"}) writePicture(name, kSide, kSide);
    writePicture("Wide.png", 3 * kSide, kSide);
  }
  // Draws the pictures of one frame, named by letter ("AB": A.png then B.png); which were drawn.
  std::string drawFrame(const std::string& letters) {
    std::string drawn;
    for (char letter : letters) {
      if (cache_.find(std::string(1, letter) + ".png")) drawn += letter;
    }
    cache_.endFrame();
    return drawn;
  }
};

class PictureBudgetTest : public ::testing::Test, protected BudgetRig {};

TEST(PictureBudget, PastTheBudgetThePicturesDrawnLeastRecentlyGo) {
  struct Frame {
    const char* draws;
    int decodes;  // in all, after the frame: a picture let go is decoded again when drawn
  };
  const struct {
    const char* what;
    std::vector<Frame> frames;
  } cases[] = {
      // A was drawn before B, so C takes A's place; B stays, A comes back in C's place.
      {"the first drawn goes first", {{"AB", 2}, {"C", 3}, {"B", 3}, {"A", 4}, {"AB", 4}}},
      // Drawing A again makes B the older one.
      {"a picture drawn again stays", {{"AB", 2}, {"A", 2}, {"C", 3}, {"A", 3}, {"B", 4}}},
      // Within one frame too, the order of drawing counts.
      {"later in a frame is more recent", {{"BA", 2}, {"C", 3}, {"A", 3}, {"B", 4}}},
  };
  for (const auto& c : cases) {
    BudgetRig fresh;
    ASSERT_TRUE(fresh.renderer_) << SDL_GetError();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& frame = c.frames[i];
      EXPECT_EQ(fresh.drawFrame(frame.draws), frame.draws) << c.what << ", frame " << i + 1;
      EXPECT_EQ(fresh.cache_.decodeCount(), frame.decodes) << c.what << ", frame " << i + 1;
      EXPECT_LE(fresh.cache_.decodedBytes(), 2 * kPictureBytes) << c.what;
    }
    EXPECT_TRUE(fresh.log_.empty()) << c.what;
  }
}

TEST_F(PictureBudgetTest, WhatCannotBeFreedLeavesThePlaceholderWithOneLogLine) {
  ASSERT_TRUE(renderer_) << SDL_GetError();
  // Pictures drawn in the current frame are on screen: C cannot take their place.
  EXPECT_EQ(drawFrame("ABC"), "AB");
  EXPECT_EQ(drawFrame("ABC"), "AB");
  EXPECT_EQ(cache_.decodeCount(), 2) << "C is not decoded to be thrown away";
  // Wider than the whole budget: never decoded, whatever goes.
  EXPECT_EQ(cache_.find("Wide.png"), nullptr);
  EXPECT_EQ(cache_.find("Wide.png"), nullptr);
  EXPECT_NE(cache_.placeholder(), nullptr);
  EXPECT_EQ(cache_.decodeCount(), 2);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "picture C.png is drawn as the placeholder: 1024 bytes decoded do not fit "
                      "in the budget of 2048 bytes for pictures",
                      "picture Wide.png is drawn as the placeholder: 3072 bytes decoded do not "
                      "fit in the budget of 2048 bytes for pictures"}));
  // Once A and B are off the screen, C is drawn.
  drawFrame("");
  EXPECT_EQ(drawFrame("C"), "C");
  EXPECT_EQ(cache_.decodeCount(), 3);
  EXPECT_EQ(log_.size(), 2u);
}

TEST(PictureBudget, TheGamesOwnPackFitsInTheBudgetWithRoomToSpare) {
  // Every picture of the built pack at once, four bytes a pixel: far below the budget, so the game
  // never lets go of a picture.
  std::size_t total = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(DETECTIVE_ASSET_DIR)) {
    if (entry.path().extension() != ".png") continue;
    const PictureHeader header = readPictureHeader(entry.path());
    ASSERT_TRUE(header.size) << entry.path() << ": " << header.problem;
    total += static_cast<std::size_t>(header.size->width) *
             static_cast<std::size_t>(header.size->height) * 4;
  }
  EXPECT_GT(total, std::size_t{100} << 20) << "the whole pack";
  EXPECT_LT(total, kPictureBudgetBytes / 2);
  EXPECT_EQ(kPictureBudgetBytes, std::size_t{512} << 20) << "the README promises 512 MiB";
}

}  // namespace
}  // namespace engine::sdl

#endif  // DETECTIVE_DESKTOP_TESTS
