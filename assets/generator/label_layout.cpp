/*
 * Searches for the largest font scale at which a wrapped label fits a pixel box. layoutLabel tries
 * the scales from large to small through fitAtScale, which wraps the text with wrapLabel and
 * measures the result with labelHeight. The first pass accepts whole pieces only and the second
 * lets them be cut. When both fail, the text is shortened and finally clipped at scale 1.
 */
#include "generator/label_layout.h"

#include <algorithm>
#include <optional>

#include "generator/bitmap_font.h"

namespace assets {
namespace {

bool isBreakAfter(char c) {
  return c == '_' || c == '-' || c == ' ' || c == '.';
}

// Pieces of `text` that each end just after a break character (the last one may not).
std::vector<std::string_view> splitAtBreaks(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isBreakAfter(text[i])) {
      // The break character stays with the piece before it, so it counts towards the line length:
      // "red_box" gives "red_" and "box".
      pieces.push_back(text.substr(start, i + 1 - start));
      start = i + 1;
    }
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

std::size_t longestPiece(std::string_view text) {
  std::size_t longest = 0;
  for (std::string_view piece : splitAtBreaks(text)) longest = std::max(longest, piece.size());
  return longest;
}

// `wholeWords` refuses a scale at which some piece between breaks would have to be cut.
std::optional<LabelLayout> fitAtScale(std::string_view text, int boxWidth, int boxHeight, int scale,
                                      bool wholeWords) {
  // n characters need (6n - 1) * scale pixels, because the last one has no blank column after it;
  // adding one scale to the box width makes up for that. A 50-pixel box at scale 2 gives 52 / 12 =
  // 4 characters, 46 pixels wide.
  const int maxChars = (boxWidth + scale) / (kGlyphAdvance * scale);
  if (maxChars < 1) return std::nullopt;
  if (wholeWords && longestPiece(text) > static_cast<std::size_t>(maxChars)) return std::nullopt;
  LabelLayout layout{wrapLabel(text, maxChars), scale, false};
  if (labelHeight(layout.lines, scale) > boxHeight) return std::nullopt;
  return layout;
}

}  // namespace

int labelWidth(const std::vector<std::string>& lines, int scale) {
  std::size_t longest = 0;
  for (const auto& line : lines) longest = std::max(longest, line.size());
  if (longest == 0) return 0;
  return (static_cast<int>(longest) * kGlyphAdvance - 1) * scale;
}

int labelHeight(const std::vector<std::string>& lines, int scale) {
  if (lines.empty()) return 0;
  return (static_cast<int>(lines.size()) * kLineAdvance - 1) * scale;
}

std::vector<std::string> wrapLabel(std::string_view text, int maxChars) {
  std::vector<std::string> lines;
  if (maxChars < 1 || text.empty()) return lines;
  const auto limit = static_cast<std::size_t>(maxChars);
  std::string current;
  for (std::string_view piece : splitAtBreaks(text)) {
    if (current.size() + piece.size() <= limit) {
      current += piece;
      continue;
    }
    if (!current.empty()) lines.push_back(std::move(current));
    // A moved-from string has an unspecified value, so it is emptied before reuse.
    current.clear();
    // With a limit of 4, "abcdefghij" gives the lines "abcd" and "efgh"; "ij" stays in `current`,
    // so the next piece can still join it.
    while (piece.size() > limit) {
      lines.emplace_back(piece.substr(0, limit));
      piece.remove_prefix(limit);
    }
    current = std::string(piece);
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

LabelLayout layoutLabel(std::string_view text, int boxWidth, int boxHeight, int maxScale) {
  // A smaller label of whole words reads better than a larger one with words cut apart.
  for (bool wholeWords : {true, false}) {
    for (int scale = std::max(maxScale, 1); scale >= 1; --scale) {
      if (auto layout = fitAtScale(text, boxWidth, boxHeight, scale, wholeWords)) return *layout;
    }
  }
  std::string_view shorter = text;
  constexpr std::string_view kSuffix = ".png";
  // The strict comparison keeps a text that is just ".png" from becoming empty.
  if (shorter.size() > kSuffix.size() && shorter.ends_with(kSuffix)) {
    shorter.remove_suffix(kSuffix.size());
    if (auto layout = fitAtScale(shorter, boxWidth, boxHeight, 1, false)) return *layout;
  }
  // Tiny pictures: keep the lines that fit, cut to the box width.
  LabelLayout layout;
  layout.clipped = true;
  // At least one character per line, since wrapLabel returns nothing for a limit below 1. The line
  // count may be 0, which leaves a box under 7 pixels high without a label.
  const int maxChars = std::max((boxWidth + 1) / kGlyphAdvance, 1);
  const int maxLines = std::max((boxHeight + 1) / kLineAdvance, 0);
  for (auto& line : wrapLabel(shorter, maxChars)) {
    if (static_cast<int>(layout.lines.size()) >= maxLines) break;
    layout.lines.push_back(std::move(line));
  }
  return layout;
}

}  // namespace assets
