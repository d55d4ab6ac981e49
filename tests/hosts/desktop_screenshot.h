#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "generator/rgba_image.h"
#include "platform/geometry/geometry.h"

// Reading the desktop game's screenshots: which placeholder colour is where.
namespace desktop_test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct PictureInfo {
  int width = 0;
  int height = 0;
  std::string role;
};

// The asset pack: sizes and roles from assets/manifest.tsv, and each role's placeholder
// fill colour.
class AssetPack {
 public:
  AssetPack();
  const PictureInfo& picture(const std::string& name) const;
  Rgb fillOf(const std::string& name) const;

 private:
  std::map<std::string, PictureInfo> pictures_;
};

class Screenshot {
 public:
  static std::optional<Screenshot> load(const std::filesystem::path& file, std::string* error);
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  // Share (0..1) of the pixels in a view-coordinate box (origin top left) within `tolerance` of
  // `colour` on every channel.
  double share(const engine::Rect& viewBox, Rgb colour, int tolerance = 8) const;
  Rgb at(int x, int y) const {
    const assets::Rgba p = image_.at(x, y);
    return {p.r, p.g, p.b};
  }

 private:
  explicit Screenshot(assets::RgbaImage image) : image_(std::move(image)) {}
  assets::RgbaImage image_;
};

// A picture the game places with its centre at a design point.
struct OnScreen {
  const char* picture;
  engine::Point designCentre;
};

// The title once its intro has played (the last slide ends at 4.8 s).
inline const OnScreen kTitleAtFive[] = {
    {"Main_Bg.png", {512, 384}},       {"Type_1.png", {512, 600}},
    {"Officer-new-1.png", {190, 284}}, {"Officer-New-2.png", {825, 294}},
    {"Play.png", {512, 270}},          {"More.png", {512, 180}},
};

// Fails the test unless the picture's placeholder colour fills enough of its place on the
// screenshot (labels and overlapping pictures cover part of it).
void expectOnScreen(const Screenshot& shot, const AssetPack& pack, const OnScreen& item,
                    engine::Size window);

// Where a picture placed at a design point (origin bottom left) and scaled with the design space
// shows in a window of `window` pixels, in view coordinates, shrunk by `inset` (0..0.5) of its size
// on each side so that borders and smoothed edges are left out.
engine::Rect viewBoxOf(const PictureInfo& picture, engine::Point designCentre, engine::Size window,
                       float inset = 0.1f);

}  // namespace desktop_test
