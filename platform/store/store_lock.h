#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/files/file_descriptor.h"

namespace engine {

// One process per settings file: an advisory lock (flock) on "<file>.lock" beside the file the
// path finally names, so that a link and its target share one lock. The kernel drops it when the
// process ends in any way, kill -9 included, so a lock file left behind never blocks a start.
class StoreLock {
 public:
  StoreLock() = default;  // holds nothing

  bool held() const { return fd_.valid(); }

  // The lock file for the settings path `file` (links followed).
  static std::filesystem::path fileFor(const std::filesystem::path& file);

 private:
  friend struct StoreClaim;
  explicit StoreLock(FileDescriptor fd) : fd_(std::move(fd)) {}
  FileDescriptor fd_;  // the lock goes with its descriptor
};

// What a host holds on its settings file for the run: the lock, or why this run saves nothing.
struct StoreClaim {
  StoreLock lock;
  // Set when progress is not saved: the lock could not be made (a read-only folder, say), or the
  // host has no place for the file at all. The store then reads but never writes nor cleans up.
  std::optional<std::string> notSaved;

  // Takes the lock for `file`, making its folder if need be. None when another copy of the game
  // holds it, with the message for the player in *busy.
  static std::optional<StoreClaim> take(const std::filesystem::path& file, std::string* busy);
  static StoreClaim withoutSaving(std::string reason);
};

}  // namespace engine
