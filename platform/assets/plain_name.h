#pragma once

#include <string_view>

namespace engine {

// A name every asset file goes by: a plain file name under the asset root. Header-only, so the
// asset pack's manifest reader (built without the engine) holds its names to the same rule.
inline bool isPlainAssetName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
