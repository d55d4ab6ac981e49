/*
 * Tells from a PNG screenshot whether a picture is where the game should have drawn it, by looking
 * for its placeholder colour. The pack, read from the manifest, turns a picture's name into a size
 * and a role, and the role into a fill colour. The size and the design point give a box in window
 * pixels, and the screenshot counts how much of that box has the colour. A name or role that is
 * not known fails the running test but returns an empty value, so the check goes on to its end.
 */
#ifdef DETECTIVE_DESKTOP_TESTS

#include "desktop_screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/manifest_reader.h"
#include "generator/png_io.h"
#include "generator/role_palette.h"
#include "platform/host/design_space.h"

namespace desktop_test {

AssetPack::AssetPack() {
  const std::filesystem::path manifest =
      std::filesystem::path(DETECTIVE_SOURCE_DIR) / "assets" / "manifest.tsv";
  // If a name came twice, the later entry would replace the earlier one.
  for (auto& entry : assets::readManifest(manifest.string()))
    pictures_[entry.name] = {entry.width, entry.height, entry.role};
}

const PictureInfo& AssetPack::picture(const std::string& name) const {
  const auto it = pictures_.find(name);
  if (it == pictures_.end()) {
    ADD_FAILURE() << name << " is not in assets/manifest.tsv";
    // The function returns a reference, so the empty entry has to outlive the call. Its size of
    // 0x0 gives an empty box, for which share() returns 0.
    static const PictureInfo none;
    return none;
  }
  return it->second;
}

Rgb AssetPack::fillOf(const std::string& name) const {
  const std::string& role = picture(name).role;
  if (!assets::isKnownRole(role)) {
    ADD_FAILURE() << "role " << role << " of " << name << " has no placeholder colour";
    return {};
  }
  const assets::Rgba fill = assets::styleForRole(role).fill;
  return {fill.r, fill.g, fill.b};
}

std::optional<Screenshot> Screenshot::load(const std::filesystem::path& file, std::string* error) {
  auto image = assets::readPng(file.string(), error);
  if (!image) return std::nullopt;
  return Screenshot(std::move(*image));
}

double Screenshot::share(const engine::Rect& box, Rgb colour, int tolerance) const {
  const int x0 = std::max(0, static_cast<int>(box.minX()));
  const int y0 = std::max(0, static_cast<int>(box.minY()));
  const int x1 = std::min(width(), static_cast<int>(box.maxX()));
  const int y1 = std::min(height(), static_cast<int>(box.maxY()));
  // A box that is empty or wholly outside the image ends here, which also keeps the division below
  // from dividing by zero.
  if (x1 <= x0 || y1 <= y0) return 0;
  int matching = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const assets::Rgba p = image_.at(x, y);
      // The channels are compared one by one: with a tolerance of 8, a red of 100 accepts 92 to
      // 108, and one channel outside its range rejects the pixel.
      if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
          std::abs(p.b - colour.b) <= tolerance)
        ++matching;
    }
  }
  // The divisor is the box after clipping, so parts beyond the image's edge do not lower the
  // share.
  return static_cast<double>(matching) / ((x1 - x0) * (y1 - y0));
}

engine::Rect viewBoxOf(const PictureInfo& picture, engine::Point designCentre, engine::Size window,
                       float inset) {
  const float w = picture.width * window.width / engine::kDesignSize.width;
  const float h = picture.height * window.height / engine::kDesignSize.height;
  const engine::Point centre = engine::designToView(designCentre, window);
  // The inset is taken from both sides, hence the factor of two in the size. A picture 200 wide in
  // the window with an inset of 0.1 starts 80 left of its centre and is 160 wide.
  return {{centre.x - w / 2 + w * inset, centre.y - h / 2 + h * inset},
          {w * (1 - 2 * inset), h * (1 - 2 * inset)}};
}

void expectOnScreen(const Screenshot& shot, const AssetPack& pack, const OnScreen& item,
                    engine::Size window) {
  // Of the picture's place, at least this share must show its own colour.
  constexpr double kMinimumShare = 0.3;
  const engine::Rect box = viewBoxOf(pack.picture(item.picture), item.designCentre, window);
  const Rgb fill = pack.fillOf(item.picture);
  EXPECT_GE(shot.share(box, fill), kMinimumShare)
      << item.picture << " (fill " << fill.r << "," << fill.g << "," << fill.b
      << ") is not shown at (" << box.minX() << "," << box.minY() << ") " << box.size.width << "x"
      << box.size.height;
}

}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
