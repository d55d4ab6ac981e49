#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace hosts_test {

// A copy of the built pack (links, so it is cheap) without some files and with others replaced.
class PackCopy {
 public:
  PackCopy(const std::filesystem::path& into, const std::set<std::string>& omit,
           const std::map<std::string, std::string>& replace)
      : root_(into / "pack") {
    std::filesystem::create_directories(root_);
    for (const auto& entry : std::filesystem::directory_iterator(DETECTIVE_ASSET_DIR)) {
      const std::string name = entry.path().filename().string();
      if (omit.contains(name) || replace.contains(name)) continue;
      std::filesystem::create_symlink(entry.path(), root_ / name);
    }
    for (const auto& [name, bytes] : replace)
      std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace hosts_test
