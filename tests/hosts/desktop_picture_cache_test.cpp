// The desktop picture cache on a software renderer: what it decodes and what it refuses first.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"
#include "platform/sdl/picture_cache.h"
#include "tests/game_support/png_bytes.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// A cache drawing into a small surface: no window or video driver needed. Each picture name is a
// file of the test's folder, found without the asset catalog's own checks.
class PictureCacheTest : public ::testing::Test {
 protected:
  PictureCacheTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr),
        cache_(
            renderer_.get(),
            [this](const std::string& name) -> std::optional<fs::path> {
              const fs::path file = folder_.path() / name;
              return fs::exists(file) ? std::optional(file) : std::nullopt;
            },
            [this](const std::string& line) { log_.push_back(line); }) {}

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
  }

  TempFolder folder_{"picture-cache-test"};
  SurfaceHandle surface_;
  RendererHandle renderer_;
  std::vector<std::string> log_;
  PictureCache cache_;
};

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

}  // namespace
}  // namespace engine::sdl

#endif  // DETECTIVE_DESKTOP_TESTS
