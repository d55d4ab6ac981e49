/*
 * Turns command-line or script text into checked values: both parsers leave the digits to
 * parseNumberText, then apply their own range test, and text that fails either step gives nothing.
 */
#include "platform/host/number_text.h"

namespace engine {

namespace {

// No screen is wider than this; a larger side is a typo.
constexpr int kLargestWindowSide = 16384;

}  // namespace

std::optional<double> parseSecondsText(std::string_view text) {
  const auto seconds = parseNumberText<double>(text);
  if (!seconds || *seconds < 0) return std::nullopt;
  return seconds;
}

std::optional<Size> parseWindowText(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto fits = [](std::optional<int> side) {
    return side && *side > 0 && *side <= kLargestWindowSide;
  };
  // "1024x768" splits at index 4 into "1024" and "768"; in "1x2x3" the right part is "2x3", which
  // fails as a number.
  const auto w = parseNumberText<int>(text.substr(0, x));
  const auto h = parseNumberText<int>(text.substr(x + 1));
  if (!fits(w) || !fits(h)) return std::nullopt;
  return Size{static_cast<float>(*w), static_cast<float>(*h)};
}

}  // namespace engine
