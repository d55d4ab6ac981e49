// Reader for the asset pack's manifest (assets/manifest.tsv): one picture a line,
// `name<TAB>width<TAB>height<TAB>role`, sizes in design units. Blank lines and lines starting
// with '#' are comments. Header-only so the generator, the tests and the hosts share one parser.
#pragma once

#include <charconv>
#include <fstream>
#include <istream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/picture_limits.h"
#include "platform/assets/plain_name.h"
#include "platform/log/visible_text.h"

namespace assets {

struct ManifestEntry {
  std::string name;  // plain file name, e.g. "Case_1_Bg.png"
  int width = 0;
  int height = 0;
  std::string role;  // short word that picks the placeholder colour, e.g. "background"
};

// Larger sides are refused: no picture of a 1024 x 768 design is that big, and painting one would
// need gigabytes. The engine refuses a larger picture too, so the two share one limit.
inline constexpr int kMaxPictureSide = engine::kLargestPictureSide;

// Thrown for a manifest that cannot be read or has a bad line; the message names file and line.
class ManifestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

inline std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

inline bool parsePositive(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out > 0 && out <= kMaxPictureSide;
}

}  // namespace detail

// Parses manifest text; `source` only labels error messages. Rejects malformed lines,
// non-positive sizes, unsafe names and duplicate names.
inline std::vector<ManifestEntry> parseManifest(std::istream& in, const std::string& source) {
  std::vector<ManifestEntry> entries;
  std::set<std::string, std::less<>> seen;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const auto fail = [&](const std::string& why) {
      throw ManifestError(source + ":" + std::to_string(lineNumber) + ": " + why);
    };
    const auto fields = detail::splitTabs(line);
    if (fields.size() != 4) {
      fail("expected 4 tab-separated fields (name, width, height, role), got " +
           std::to_string(fields.size()));
    }
    ManifestEntry entry;
    entry.name = std::string(fields[0]);
    // The asset catalog would refuse to load any other name.
    if (!engine::isPlainAssetName(entry.name))
      fail("name " + engine::quotedText(entry.name) + " is not a plain file name");
    if (!detail::parsePositive(fields[1], entry.width)) {
      fail("width " + engine::quotedText(fields[1]) + " is not an integer from 1 to " +
           std::to_string(kMaxPictureSide));
    }
    if (!detail::parsePositive(fields[2], entry.height)) {
      fail("height " + engine::quotedText(fields[2]) + " is not an integer from 1 to " +
           std::to_string(kMaxPictureSide));
    }
    entry.role = std::string(fields[3]);
    if (entry.role.empty()) fail("role is empty");
    if (!seen.insert(entry.name).second) fail("duplicate name " + engine::quotedText(entry.name));
    entries.push_back(std::move(entry));
  }
  return entries;
}

inline std::vector<ManifestEntry> readManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ManifestError(path + ": cannot open the asset manifest");
  return parseManifest(in, path);
}

}  // namespace assets
