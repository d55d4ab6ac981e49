#include "platform/sdl/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/file_descriptor.h"
#include "platform/log/visible_text.h"

namespace engine::sdl {
namespace {

// A short name of its own, so that a long file name still leaves room for it.
constexpr int kMostNameTries = 100;

// A new file beside `file` that nothing else holds; its descriptor, or -1 with errno.
int createTemporary(const std::filesystem::path& file, std::filesystem::path* temp) {
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
    *temp = folder /
            (".detective-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp");
    const int fd =
        ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  std::filesystem::path temp;
  FileDescriptor out(createTemporary(file, &temp));
  if (!out.valid()) {
    *error = systemError("cannot write " + quotedPath(file.string()));
    return false;
  }
  const bool written = writeAll(out.get(), bytes);
  const int writeError = errno;
  const bool closed = out.close();
  if (!written || !closed) {
    if (!written) errno = writeError;
    *error = systemError("cannot write " + quotedPath(file.string()));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    *error = systemError("cannot write " + quotedPath(file.string()));
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace engine::sdl
