// Small helpers shared by the fuzz programs: the input as command-line words, and a property check
// that stops the run (a finding) with the reason and the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// A broken property is a finding: say which, and abort so libFuzzer keeps the input.
inline void require(bool holds, const std::string& property, const std::string& detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s%s%s\n", property.c_str(), detail.empty() ? "" : ": ",
               detail.c_str());
  std::abort();
}

}  // namespace fuzz
