#include "platform/store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/files/file_descriptor.h"
#include "platform/files/whole_file.h"
#include "platform/log/visible_text.h"
#include "platform/store/side_names.h"
#include "platform/store/store_path.h"
#include "platform/store/temporary_name_seed.h"

namespace engine {

namespace {

// How many corrupt files may pile up beside the store before moving one more aside gives up.
constexpr int kMostSetAside = 9999;

// A temporary file is "<file>.tmp-" and letters of its own making, so that nothing standing at a
// fixed name (a folder, a link, anyone's file) can block a write. Older builds wrote "<file>.tmp".
constexpr const char* kOlderTemporarySuffix = ".tmp";
constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::string_view kTemporaryLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryLetterCount = 6;
// Names taken by others are passed over; this many taken in a row means something else is wrong.
constexpr int kMostNameTries = 100;

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// What a temporary file's name for `fileName` starts with, before its letters: the stem is cut
// for a long name, so that the whole fits in a folder (see besideName).
std::string temporaryStart(const std::string& fileName) {
  std::string name =
      besideName(fileName, std::string(kTemporaryMark) + std::string(kTemporaryLetterCount, 'X'));
  name.resize(name.size() - kTemporaryLetterCount);
  return name;
}

bool isTemporaryName(const std::string& name, const std::string& fileName) {
  if (name == fileName + kOlderTemporarySuffix) return true;
  const std::string start = temporaryStart(fileName);
  if (!name.starts_with(start) || name.size() != start.size() + kTemporaryLetterCount) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(start.size()), name.end(),
                     [](char c) { return kTemporaryLetters.find(c) != std::string_view::npos; });
}

// Creates a fresh temporary file beside `file` and names it in `temp`; a descriptor, or -1 with
// errno. Made with O_EXCL and O_NOFOLLOW: whatever stands at a name is never followed nor opened.
int createTemporaryFile(const std::filesystem::path& file, std::filesystem::path* temp) {
  std::mt19937_64 random(temporaryNameSeed());
  std::uniform_int_distribution<std::size_t> letter(0, kTemporaryLetters.size() - 1);
  for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
    std::string name = temporaryStart(file.filename().string());
    for (std::size_t i = 0; i < kTemporaryLetterCount; ++i) {
      name += kTemporaryLetters[letter(random)];
    }
    *temp = folderOf(file) / name;
    const int fd =
        ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<std::string> readSettingsFile(const std::filesystem::path& file,
                                            std::string* reason) {
  LimitedRead read = readFileUpTo(file, kMostSettingsBytes);
  if (!read.text) *reason = std::move(read.reason);
  return std::move(read.text);
}

std::vector<std::filesystem::path> leftoverTemporaryFiles(const std::filesystem::path& file) {
  const std::string fileName = file.filename().string();
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator entry(folderOf(file), ec), end; !ec && entry != end;
       entry.increment(ec)) {
    if (!isTemporaryName(entry->path().filename().string(), fileName)) continue;
    std::error_code statusError;
    if (entry->symlink_status(statusError).type() == std::filesystem::file_type::regular) {
      found.push_back(entry->path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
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
    const std::filesystem::file_type type = std::filesystem::symlink_status(aside, ec).type();
    if (type != std::filesystem::file_type::not_found) {
      if (!ec) continue;  // taken
      // A name too long, a folder that cannot be searched: no N would do better.
      *reason = "cannot use the name " + quotedPath(aside.native()) + ": " + ec.message();
      return std::nullopt;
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
  const std::filesystem::path folder = folderOf(file);
  // The first run on a machine has no data folder yet.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);

  // The file being replaced keeps its mode (a player's 600 stays 600); a new one gets the usual.
  struct stat old {};
  const bool replacing = ::stat(file.c_str(), &old) == 0;

  std::filesystem::path temp;
  {
    // A fresh file of our own under a free name: whatever a killed write or anyone else left under
    // another (a link included) is neither followed, written into nor removed.
    FileDescriptor out(createTemporaryFile(file, &temp));
    if (!out.valid()) {
      *reason = systemError("cannot create " + quotedPath(temp.string()));
      return false;
    }
    if (replacing && ::fchmod(out.get(), old.st_mode & 07777) != 0) {
      *reason = systemError("cannot give " + quotedPath(temp.native()) + " the file's mode");
      ::unlink(temp.c_str());
      return false;
    }
    if (!writeAll(out.get(), contents) || ::fsync(out.get()) != 0 || !out.close()) {
      *reason = systemError("cannot write " + quotedPath(temp.string()));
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
