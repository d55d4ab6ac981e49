// The placeholder look of each picture role: one distinct fill colour per role (the desktop smoke
// test looks for these colours in screenshots; assets/README.md carries the same table).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "generator/rgba_image.h"

namespace assets {

enum class FillKind {
  Solid,        // opaque fill, label centred
  Translucent,  // fill at `fillAlpha`, label in a strip along the top
  Frame,        // transparent interior, coloured frame, label in a strip along the top
  Glow,         // soft round spot fading out, no label (particle textures)
};

struct RoleStyle {
  std::string_view role;
  Rgba fill;  // alpha is the fill's opacity
  FillKind kind;
  int maxLabelScale;  // large pictures get a larger label, but not a huge one
};

std::span<const RoleStyle> roleStyles();

// The style of `role`; unknown roles get the "misc" style.
const RoleStyle& styleForRole(std::string_view role);
bool isKnownRole(std::string_view role);

// The 2-pixel border colour: the fill colour at half brightness, opaque.
Rgba borderColour(Rgba fill);

}  // namespace assets
