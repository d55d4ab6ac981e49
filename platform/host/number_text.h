#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/geometry/geometry.h"

namespace engine {

// Numbers as the hosts read them from a command line or a script: the whole text is the number,
// with no blanks or units around it, and a fractional one is finite.
template <class T>
std::optional<T> parseNumberText(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// A length of game time: a finite number of seconds, not negative.
std::optional<double> parseSecondsText(std::string_view text);

// "1024x768" (or "1024X768"): a window of whole pixels, each side from 1 to 16384.
std::optional<Size> parseWindowText(std::string_view text);

}  // namespace engine
