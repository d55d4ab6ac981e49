/*
 * Turns a manifest entry into a picture by looking up its role's style and handing a fresh image
 * to the painter for that fill kind. The solid, translucent and frame painters draw fill and
 * border first and the label last, so the text lies on top. Their label goes through layoutLabel
 * for lines and scale, then through drawLabel and drawGlyph for pixels. A glow has neither border
 * nor label.
 */
#include "generator/placeholder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "generator/bitmap_font.h"
#include "generator/label_layout.h"
#include "generator/role_palette.h"

namespace assets {
namespace {

constexpr int kMargin = 1;  // blank pixels between the border and the label
constexpr int kInset = kBorderWidth + kMargin;
constexpr int kFrameBand = 4;  // width of the coloured band inside an overlay's border

Rgba inkOn(Rgba background) {
  // The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 76 and gets
  // white ink; pure green gives 149 and gets dark ink. Alpha plays no part.
  const int luminance = (299 * background.r + 587 * background.g + 114 * background.b) / 1000;
  return luminance < 140 ? Rgba{255, 255, 255, 255} : Rgba{16, 16, 16, 255};
}

void drawGlyph(RgbaImage& image, int x, int y, const Glyph& glyph, int scale, Rgba ink) {
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int col = 0; col < kGlyphWidth; ++col) {
      if (glyph.rows[static_cast<std::size_t>(row)][col] == '#') {
        image.fillRect(x + col * scale, y + row * scale, scale, scale, ink);
      }
    }
  }
}

// Draws the lines centred horizontally in [left, left + width), starting at row `top`.
void drawLabel(RgbaImage& image, const LabelLayout& layout, int left, int width, int top,
               Rgba ink) {
  int y = top;
  for (const std::string& line : layout.lines) {
    const int lineWidth = labelWidth({line}, layout.scale);
    // Each line is centred by its own width, so lines of different length start at different
    // columns.
    int x = left + (width - lineWidth) / 2;
    for (char c : line) {
      drawGlyph(image, x, y, glyphFor(c), layout.scale, ink);
      x += kGlyphAdvance * layout.scale;
    }
    y += kLineAdvance * layout.scale;
  }
}

void paintSolid(RgbaImage& image, const ManifestEntry& entry, const RoleStyle& style) {
  const int w = image.width();
  const int h = image.height();
  image.fillRect(0, 0, w, h, style.fill);
  image.strokeRect(0, 0, w, h, kBorderWidth, borderColour(style.fill));
  const int boxW = w - 2 * kInset;
  const int boxH = h - 2 * kInset;
  const LabelLayout layout = layoutLabel(entry.name, boxW, boxH, style.maxLabelScale);
  // A 100 x 40 picture leaves a 94 x 34 box, and a 15-pixel label then starts at row 3 + 9 = 12.
  // Under 6 pixels of height boxH is negative, and the clamp keeps the start at kInset.
  const int top = kInset + std::max((boxH - labelHeight(layout.lines, layout.scale)) / 2, 0);
  drawLabel(image, layout, kInset, boxW, top, inkOn(style.fill));
}

// Overlays and backdrops lie over the whole scene: the label goes into a strip at the top so it
// neither hides the objects nor sits on the background's own centred label.
void paintLabelStrip(RgbaImage& image, const ManifestEntry& entry, const RoleStyle& style,
                     int inset, Rgba stripColour) {
  const int w = image.width();
  const int h = image.height();
  const int boxW = w - 2 * (inset + kMargin);
  // Never below one text row at scale 1: a picture 20 pixels high would otherwise give 5, too
  // little for a 7-pixel glyph.
  const int boxH = std::max(h / 4, kGlyphHeight);
  const LabelLayout layout = layoutLabel(entry.name, boxW, boxH, style.maxLabelScale);
  // Leaves two rows above the text and two below, matching the start row passed to drawLabel: a
  // 7-pixel label gets an 11-pixel strip.
  const int stripH = labelHeight(layout.lines, layout.scale) + 2 * kMargin + 2;
  image.fillRect(inset, inset, w - 2 * inset, std::min(stripH, h - 2 * inset), stripColour);
  drawLabel(image, layout, inset + kMargin, boxW, inset + kMargin + 1, inkOn(stripColour));
}

void paintTranslucent(RgbaImage& image, const ManifestEntry& entry, const RoleStyle& style) {
  const int w = image.width();
  const int h = image.height();
  image.fillRect(0, 0, w, h, style.fill);
  const Rgba border = borderColour(style.fill);
  image.strokeRect(0, 0, w, h, kBorderWidth, border);
  paintLabelStrip(image, entry, style, kBorderWidth, border);
}

void paintFrame(RgbaImage& image, const ManifestEntry& entry, const RoleStyle& style) {
  const int w = image.width();
  const int h = image.height();
  // The interior stays at alpha 0 (the image starts fully transparent).
  image.strokeRect(0, 0, w, h, kBorderWidth, borderColour(style.fill));
  // The band starts where the border ends and covers pixels 2 to 5 from each edge; the label strip
  // then begins at inset 6, inside it.
  image.strokeRect(kBorderWidth, kBorderWidth, w - 2 * kBorderWidth, h - 2 * kBorderWidth,
                   kFrameBand, style.fill);
  paintLabelStrip(image, entry, style, kBorderWidth + kFrameBand, style.fill);
}

// A round spot, brightest in the middle, fading to transparent at the edge.
void paintGlow(RgbaImage& image, const RoleStyle& style) {
  // The centre is measured in pixel indices, so a width of 64 gives 31.5, midway between the two
  // middle columns.
  const double cx = (image.width() - 1) / 2.0;
  const double cy = (image.height() - 1) / 2.0;
  // Half the shorter side keeps the spot round in an oblong picture. The floor of 1 keeps the
  // division below from using a tiny radius.
  const double radius = std::max(std::min(image.width(), image.height()) / 2.0, 1.0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double d = std::hypot(x - cx, y - cy) / radius;
      const double strength = d >= 1.0 ? 0.0 : 1.0 - d;
      Rgba c = style.fill;
      // Replaces the style's own alpha and keeps its colour. Halfway to the edge the strength is
      // 0.5, so 127.5 rounds to 128.
      c.a = static_cast<std::uint8_t>(std::lround(255.0 * strength));
      image.set(x, y, c);
    }
  }
}

}  // namespace

RgbaImage paintPlaceholder(const ManifestEntry& entry) {
  RgbaImage image(entry.width, entry.height);
  const RoleStyle& style = styleForRole(entry.role);
  switch (style.kind) {
    case FillKind::Solid:
      paintSolid(image, entry, style);
      break;
    case FillKind::Translucent:
      paintTranslucent(image, entry, style);
      break;
    case FillKind::Frame:
      paintFrame(image, entry, style);
      break;
    case FillKind::Glow:
      paintGlow(image, style);
      break;
  }
  return image;
}

}  // namespace assets
