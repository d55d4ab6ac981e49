// Shared helpers of the asset tests: where the committed and the built pack live, and the
// committed manifest loaded once per test program.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "manifest_reader.h"

namespace assets_test {

inline std::filesystem::path sourceAssetDir() {
  return std::filesystem::path(DETECTIVE_SOURCE_DIR) / "assets";
}

inline std::filesystem::path builtAssetDir() {
  return std::filesystem::path(DETECTIVE_ASSET_DIR);
}

inline const std::vector<assets::ManifestEntry>& committedManifest() {
  static const std::vector<assets::ManifestEntry> entries =
      assets::readManifest((sourceAssetDir() / "manifest.tsv").string());
  return entries;
}

// The entry for `name`, or nullptr when the manifest lacks it.
inline const assets::ManifestEntry* findEntry(const std::string& name) {
  const auto& entries = committedManifest();
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const assets::ManifestEntry& e) { return e.name == name; });
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace assets_test
