// Paints the labelled placeholder picture for one manifest entry.
#pragma once

#include "generator/rgba_image.h"
#include "manifest_reader.h"

namespace assets {

inline constexpr int kBorderWidth = 2;

// A picture of exactly the entry's size: the role's fill, a darker 2-pixel border and the file
// name in the bitmap font (overlays and backdrops keep their interior see-through).
RgbaImage paintPlaceholder(const ManifestEntry& entry);

}  // namespace assets
