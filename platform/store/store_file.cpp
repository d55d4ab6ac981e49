#include "platform/store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/whole_file.h"
#include "platform/log/visible_text.h"
#include "platform/store/store_path.h"

namespace engine {

namespace {

// How many corrupt files may pile up beside the store before moving one more aside gives up.
constexpr int kMostSetAside = 9999;

std::string systemError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Closes a descriptor when the scope ends, whatever path leaves it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now so that a failing close is seen.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

std::string tooLarge() {
  return "larger than " + std::to_string(kMostSettingsBytes >> 20) + " MiB";
}

}  // namespace

std::optional<std::string> readSettingsFile(const std::filesystem::path& file,
                                            std::string* reason) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMostSettingsBytes) {
    *reason = tooLarge() + ": " + std::to_string(size) + " bytes";
    return std::nullopt;
  }
  std::optional<std::string> text = readFileStart(file, kMostSettingsBytes + 1, reason);
  if (text && text->size() > kMostSettingsBytes) {
    *reason = tooLarge();
    return std::nullopt;
  }
  return text;
}

std::filesystem::path temporaryFileFor(const std::filesystem::path& file) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  return temp;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string* reason) {
  std::error_code statusError;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, statusError))) {
    *reason = "not a regular file, so it stays where it is";
    return std::nullopt;
  }
  for (int n = 1; n <= kMostSetAside; ++n) {
    std::filesystem::path aside = file;
    aside += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::symlink_status(aside, ec).type() !=
        std::filesystem::file_type::not_found) {
      continue;
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
      *reason = ec.message();
      return std::nullopt;
    }
    return aside;
  }
  *reason = "no free \".corrupt-N\" name";
  return std::nullopt;
}

bool replaceFileAtomically(const std::filesystem::path& file, const std::string& contents,
                           std::string* reason) {
  // A rename would put the settings in the place of a fifo or a device.
  if (auto problem = notASettingsFile(file)) {
    *reason = std::move(*problem);
    return false;
  }
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // The first run on a machine has no data folder yet.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);

  const std::filesystem::path temp = temporaryFileFor(file);
  {
    // A fresh file of our own: whatever a killed write or anyone else left under the name (a link
    // included) is neither followed nor written into.
    ::unlink(temp.c_str());
    FileDescriptor out(
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out.valid()) {
      *reason = systemError("cannot create " + quotedText(temp.string()));
      return false;
    }
    if (!writeAll(out.get(), contents) || ::fsync(out.get()) != 0 || !out.close()) {
      *reason = systemError("cannot write " + quotedText(temp.string()));
      ::unlink(temp.c_str());
      return false;
    }
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    *reason = systemError("cannot replace the file");
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lives in the folder: without this a power cut could still bring the old file
  // back.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
  return true;
}

}  // namespace engine
