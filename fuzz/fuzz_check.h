// Small helpers shared by the fuzz programs: the input as command-line words, and a property check
// that stops the run (a finding) with the reason and the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input's lines are the words of a command line (a word may hold blanks, as a quoted one does).
inline std::vector<std::string> lineWords(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// True when `text` holds nothing that messages must show escaped: no control byte (C0, DEL, C1)
// and none of the invisible format and direction characters, U+200B to U+200F, U+2028 to U+202E,
// U+2060, U+2066 to U+2069 and U+FEFF. Their UTF-8 forms are matched byte by byte.
inline bool showsNothingInvisible(std::string_view text) {
  const auto at = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned lead = at(i), second = at(i + 1), third = at(i + 2);
    if (lead < 0x20 || lead == 0x7f) return false;
    if (lead == 0xc2 && second >= 0x80 && second <= 0x9f) return false;
    if (lead == 0xe2 && second == 0x80 &&
        ((third >= 0x8b && third <= 0x8f) || (third >= 0xa8 && third <= 0xae)))
      return false;
    if (lead == 0xe2 && second == 0x81 && (third == 0xa0 || (third >= 0xa6 && third <= 0xa9)))
      return false;
    if (lead == 0xef && second == 0xbb && third == 0xbf) return false;
  }
  return true;
}

// A broken property is a finding: say which, and abort so libFuzzer keeps the input.
inline void require(bool holds, const std::string& property, const std::string& detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s%s%s\n", property.c_str(), detail.empty() ? "" : ": ",
               detail.c_str());
  std::abort();
}

}  // namespace fuzz
