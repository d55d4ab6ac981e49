#pragma once

#include <string>
#include <string_view>

namespace engine {

// Owns a POSIX file descriptor: closed when the owner goes, whatever path leaves the scope.
class FileDescriptor {
 public:
  FileDescriptor() = default;  // holds nothing
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, so that a failing close is seen (a full disk may show only there).
  bool close();

 private:
  int fd_ = -1;
};

// Writes all of `bytes`, going on after an interrupted or short write. False with errno set.
bool writeAll(int fd, std::string_view bytes);

// "<what>: <the system's words for errno>".
std::string systemError(const std::string& what);

}  // namespace engine
