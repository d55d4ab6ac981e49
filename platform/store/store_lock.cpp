/*
 * Claims a settings file for one process by taking a non-blocking flock on a lock file beside it.
 * take() finds the lock file's path through fileFor(), makes its folder, opens it and tries the
 * lock. It ends in one of three ways: a claim that holds the lock, a claim that holds none but
 * carries the reason nothing is saved, or no claim when another process has the lock.
 */
#include "platform/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "platform/log/visible_text.h"
#include "platform/store/side_names.h"
#include "platform/store/store_path.h"

namespace engine {

namespace {

// Opened without following a link or taking anything but a plain file; read-only when the lock
// file is another user's, since flock needs no write access.
int openLockFile(const std::filesystem::path& lockFile) {
  constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = ::open(lockFile.c_str(), O_RDWR | kFlags, 0644);
  // Without O_CREAT this second try can only open a lock file that is already there.
  if (fd < 0 && errno == EACCES) fd = ::open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  return fd;
}

}  // namespace

std::filesystem::path StoreLock::fileFor(const std::filesystem::path& file) {
  const std::filesystem::path target = followLinks(file);
  return target.parent_path() / besideName(target.filename().string(), ".lock");
}

std::optional<StoreClaim> StoreClaim::take(const std::filesystem::path& file, std::string* busy) {
  const std::filesystem::path lockFile = StoreLock::fileFor(file);
  std::error_code ec;
  // An error here is not looked at: the open below then fails and gives the reason.
  if (lockFile.has_parent_path()) std::filesystem::create_directories(lockFile.parent_path(), ec);
  const auto unlocked = [&lockFile](const std::string& why) {
    return withoutSaving("cannot lock " + quotedPath(lockFile.native()) + " (" + why + ")");
  };
  FileDescriptor fd(openLockFile(lockFile));
  if (!fd.valid()) return unlocked(std::strerror(errno));
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      *busy = "the settings file " + quotedPath(file.native()) +
              " is in use by another copy of the game; close that one first";
      return std::nullopt;
    }
    return unlocked(std::strerror(errno));
  }
  return StoreClaim{StoreLock(std::move(fd)), std::nullopt};
}

StoreClaim StoreClaim::withoutSaving(std::string reason) {
  return StoreClaim{StoreLock(), std::move(reason)};
}

}  // namespace engine
