#include "platform/headless/temp_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <stdexcept>
#include <vector>

#include "platform/log/visible_text.h"

namespace engine {

TempFolder::TempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data()))
    throw std::runtime_error("cannot make a temporary folder " + quotedPath(pattern));
  path_ = buffer.data();
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // A test may have made a part read-only to provoke a failure; give it back before removing.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_directory(ec)) ::chmod(it->path().c_str(), 0755);
  }
  ::chmod(path_.c_str(), 0755);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
