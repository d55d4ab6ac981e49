#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Whatever stands beside a settings file under a name that starts as its temporary files' do
// ("<file>.tmp..."), sorted: after a load or a finished write nothing of the store's is left there.
inline std::vector<std::filesystem::path> temporaryFilesBeside(const std::filesystem::path& file) {
  const std::string start = file.filename().string() + ".tmp";
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().starts_with(start)) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}
