/*
 * Looks up how a placeholder is painted for a role, from one constant table that the lookups and
 * the full listing share. A role is found by scanning the rows, and an unmatched one falls back to
 * the "misc" row. The table lives as long as the program, so the returned references and spans
 * never dangle.
 */
#include "generator/role_palette.h"

#include <algorithm>
#include <iterator>

namespace assets {
namespace {

// Backgrounds stay mid-dark so the labels and objects drawn on them read well.
constexpr RoleStyle kStyles[] = {
    {"background", {56, 64, 92, 255}, FillKind::Solid, 6},
    {"backdrop", {0, 0, 0, 150}, FillKind::Translucent, 3},
    {"overlay", {255, 64, 200, 255}, FillKind::Frame, 3},
    {"map", {38, 92, 58, 255}, FillKind::Solid, 6},
    {"object", {236, 168, 32, 255}, FillKind::Solid, 3},
    {"icon", {64, 200, 232, 255}, FillKind::Solid, 3},
    {"item", {176, 72, 32, 255}, FillKind::Solid, 3},
    {"button", {48, 176, 64, 255}, FillKind::Solid, 3},
    {"hud", {112, 112, 128, 255}, FillKind::Solid, 3},
    {"panel", {168, 136, 96, 255}, FillKind::Solid, 3},
    {"popup", {120, 72, 168, 255}, FillKind::Solid, 3},
    {"officer", {56, 80, 184, 255}, FillKind::Solid, 3},
    {"frame", {136, 168, 255, 255}, FillKind::Solid, 3},
    {"title", {248, 232, 64, 255}, FillKind::Solid, 3},
    {"case", {208, 48, 64, 255}, FillKind::Solid, 3},
    {"banner", {255, 128, 160, 255}, FillKind::Solid, 4},
    {"shutter", {88, 64, 40, 255}, FillKind::Solid, 5},
    {"outline", {255, 255, 255, 72}, FillKind::Translucent, 3},
    {"puzzle", {232, 96, 232, 255}, FillKind::Solid, 3},
    {"suspect", {96, 32, 32, 255}, FillKind::Solid, 3},
    {"clue", {176, 232, 80, 255}, FillKind::Solid, 3},
    {"scan", {32, 160, 144, 255}, FillKind::Solid, 3},
    {"particle", {255, 244, 200, 255}, FillKind::Glow, 1},
    {"misc", {176, 176, 176, 255}, FillKind::Solid, 3},
};

// Exact, case-sensitive match: "Icon" or an empty role gives null. With duplicate rows the first
// would win.
const RoleStyle* findStyle(std::string_view role) {
  const auto* it = std::find_if(std::begin(kStyles), std::end(kStyles),
                                [role](const RoleStyle& s) { return s.role == role; });
  return it == std::end(kStyles) ? nullptr : it;
}

}  // namespace

std::span<const RoleStyle> roleStyles() {
  return kStyles;
}

// Tells a real "misc" from the fallback, which styleForRole answers alike.
bool isKnownRole(std::string_view role) {
  return findStyle(role) != nullptr;
}

const RoleStyle& styleForRole(std::string_view role) {
  const RoleStyle* style = findStyle(role);
  // The fallback is dereferenced unchecked, so the table must keep its "misc" row.
  return style != nullptr ? *style : *findStyle("misc");
}

Rgba borderColour(Rgba fill) {
  // Halves round down, so the banner's {255, 128, 160} gives {127, 64, 80}. The casts are needed
  // because uint8_t division yields int, which braces refuse to narrow.
  return {static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
          static_cast<std::uint8_t>(fill.b / 2), 255};
}

}  // namespace assets
