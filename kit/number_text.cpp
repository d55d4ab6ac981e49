/*
 * Turns numbers and clock seconds into label text, and builds the numbered picture names that
 * frame animations use.
 */
#include "kit/number_text.h"

#include <cstdio>

namespace kit {

std::string numberText(std::int64_t value) {
  return std::to_string(value);
}

std::string clockText(int elapsedSeconds) {
  const int seconds = elapsedSeconds % 60;
  // Whole hours are dropped: 3725 s is 62 minutes and 5 s, which reads "02:05".
  const int minutes = (elapsedSeconds / 60) % 60;
  char text[32];  // wide enough for any two ints
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

std::string numberedPicture(std::string_view prefix, int number, std::string_view suffix) {
  std::string name(prefix);
  name += std::to_string(number);
  name += suffix;
  return name;
}

std::vector<std::string> numberedPictures(std::string_view prefix, int count) {
  std::vector<std::string> names;
  // Numbering starts at 1; a count of 0 or less gives an empty list.
  for (int number = 1; number <= count; ++number) names.push_back(numberedPicture(prefix, number));
  return names;
}

}  // namespace kit
