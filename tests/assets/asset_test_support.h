// Shared helpers of the asset tests: where the committed and the built pack live, the committed
// manifest loaded once per test program, and every picture the build paints.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "generator/rgba_image.h"
#include "manifest_reader.h"

namespace assets {

// Lets GoogleTest show colours as (r, g, b, a) in failure messages.
inline void PrintTo(const Rgba& c, std::ostream* out) {
  *out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}

}  // namespace assets

namespace assets_test {

inline std::filesystem::path sourceAssetDir() {
  return std::filesystem::path(DETECTIVE_SOURCE_DIR) / "assets";
}

inline std::filesystem::path builtAssetDir() {
  return std::filesystem::path(DETECTIVE_ASSET_DIR);
}

inline const std::vector<assets::ManifestEntry>& committedManifest() {
  static const std::vector<assets::ManifestEntry> entries =
      assets::readManifest((sourceAssetDir() / "manifest.tsv").string());
  return entries;
}

// Every picture the build paints and where it lands: the game's pack, then the desktop icon (which
// has a manifest of its own so that it stays out of the pack).
struct BuiltPicture {
  std::filesystem::path file;
  assets::ManifestEntry entry;
};

inline std::vector<BuiltPicture> builtPictures() {
  std::vector<BuiltPicture> pictures;
  for (const auto& entry : committedManifest())
    pictures.push_back({builtAssetDir() / entry.name, entry});
  const std::filesystem::path iconDir(DETECTIVE_ICON_DIR);
  for (const auto& entry : assets::readManifest((sourceAssetDir() / "icon.tsv").string()))
    pictures.push_back({iconDir / entry.name, entry});
  return pictures;
}

// The entry for `name`, or nullptr when the manifest lacks it.
inline const assets::ManifestEntry* findEntry(const std::string& name) {
  const auto& entries = committedManifest();
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const assets::ManifestEntry& e) { return e.name == name; });
  return it == entries.end() ? nullptr : &*it;
}

struct Size {
  double width = 0;
  double height = 0;
};

// Size of a picture a test needs; a missing one fails the test that asked for it.
inline Size sizeOf(const std::string& name) {
  const assets::ManifestEntry* entry = findEntry(name);
  if (entry == nullptr) {
    ADD_FAILURE() << name << " is not in the manifest";
    return {};
  }
  return {static_cast<double>(entry->width), static_cast<double>(entry->height)};
}

// A picture at its design point (its centre, as the game anchors sprites), at `scale` times its
// design size.
struct Placed {
  std::string name;
  double x = 0;
  double y = 0;
  double scale = 1;
};

inline Size placedSize(const Placed& p) {
  const Size s = sizeOf(p.name);
  return {s.width * p.scale, s.height * p.scale};
}

// Boxes include their borders, so touching boxes count as overlapping.
inline bool overlaps(const Placed& a, const Placed& b) {
  const Size sa = placedSize(a);
  const Size sb = placedSize(b);
  return std::abs(a.x - b.x) <= (sa.width + sb.width) / 2 &&
         std::abs(a.y - b.y) <= (sa.height + sb.height) / 2;
}

// True when `inner` lies wholly inside `outer`.
inline bool contains(const Placed& outer, const Placed& inner) {
  const Size so = placedSize(outer);
  const Size si = placedSize(inner);
  return std::abs(inner.x - outer.x) + si.width / 2 <= so.width / 2 &&
         std::abs(inner.y - outer.y) + si.height / 2 <= so.height / 2;
}

}  // namespace assets_test
