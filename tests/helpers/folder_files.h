#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/whole_file.h"

// Small file chores of the tests that look at what a run left in a folder.
namespace folder_files {

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The file's text; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
  return engine::readWholeFile(path).value_or("");
}

// The folder's names, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    found.push_back(entry.path().filename().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace folder_files
