// A tiny 5x7 bitmap font for the placeholder labels, so the pack needs no font at build time.
#pragma once

#include <array>

namespace assets {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
// One blank column between characters and one blank row between lines.
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;
inline constexpr int kLineAdvance = kGlyphHeight + 1;

struct Glyph {
  char character;
  // Rows top to bottom; '#' is a lit pixel, anything else is blank.
  std::array<const char*, kGlyphHeight> rows;
};

// The glyph for `c`; characters the font lacks get the '?' glyph.
const Glyph& glyphFor(char c);

// True when the font has a real glyph for `c` (not the '?' stand-in).
bool hasGlyph(char c);

}  // namespace assets
