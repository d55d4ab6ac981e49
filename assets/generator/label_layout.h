// Fits a file name into a box: picks the largest whole pixel scale of the bitmap font at which the
// name, wrapped at its natural breaks ('_', '-', ' ', '.'), fits the box, cutting words apart only
// when no scale fits otherwise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct LabelLayout {
  std::vector<std::string> lines;
  int scale = 1;         // font pixels per picture pixel
  bool clipped = false;  // true when even scale 1 did not fit and lines were cut
};

// Width and height in pixels of `lines` drawn at `scale`.
int labelWidth(const std::vector<std::string>& lines, int scale);
int labelHeight(const std::vector<std::string>& lines, int scale);

// Splits `text` into lines of at most `maxChars` characters, breaking after '_', '-', ' ' or '.'
// where it can and inside a word only when a word alone is too long.
std::vector<std::string> wrapLabel(std::string_view text, int maxChars);

// Lays `text` out in a box of `boxWidth` x `boxHeight` pixels with a scale of at most `maxScale`.
// If the text cannot fit at scale 1 it drops a ".png" suffix, then keeps what fits.
LabelLayout layoutLabel(std::string_view text, int boxWidth, int boxHeight, int maxScale);

}  // namespace assets
