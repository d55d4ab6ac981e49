/*
 * Points TMPDIR at a folder where nothing can be created, constructs a TempFolder there and
 * compares the whole text of the exception it throws, path and quotes included.
 */
#include "platform/headless/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// TMPDIR set for one test and given back after it.
class TemporaryFolderPlace {
 public:
  explicit TemporaryFolderPlace(const char* folder) {
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // the setenv below.
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", folder, 1);
  }
  ~TemporaryFolderPlace() {
    // No old value means the variable was unset, which differs from set but empty.
    if (old_) {
      ::setenv("TMPDIR", old_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  TemporaryFolderPlace(const TemporaryFolderPlace&) = delete;
  TemporaryFolderPlace& operator=(const TemporaryFolderPlace&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(TempFolder, AFolderThatCannotBeMadeIsNamedInQuotes) {
  const TemporaryFolderPlace place("/proc");  // takes no new folder, not even from root
  try {
    const engine::TempFolder folder("detective-headless");
    FAIL() << "made " << folder.path();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "cannot make a temporary folder \"/proc/detective-headless-XXXXXX\"");
  }
}

}  // namespace
