#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

// Reading a file into memory, the one way every part of the platform and the hosts does it.

// The file opened for reading, or none with the reason; refused like readWholeFile. For a caller
// that reads it a piece at a time.
std::optional<std::ifstream> openRegularFile(const std::filesystem::path& file,
                                             std::string* reason = nullptr);

// The whole file, or none with the reason (`reason` may be null when the caller has no use for it).
// Anything but a regular file is refused, the reason in the system's words where it has them: "No
// such file or directory", "Permission denied", "Is a directory".
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::string* reason = nullptr);

// At most the first `bytes` bytes of the file (fewer when it is shorter), refused like
// readWholeFile: enough to read a header without loading a large picture.
std::optional<std::string> readFileStart(const std::filesystem::path& file, std::size_t bytes,
                                         std::string* reason = nullptr);

// A size as a message gives it: "1 MiB" for a whole number of MiB, else "1048577 bytes".
std::string sizeText(std::uintmax_t bytes);

// What a read with a limit gave: the text, or none with the reason.
struct LimitedRead {
  std::optional<std::string> text;
  bool tooLarge = false;  // refused for its size ("larger than 1 MiB"); else the reason says why
  std::string reason;
};

// The whole file if it holds at most `mostBytes`. A larger file is refused by its size before it is
// read, and no more than one byte beyond the limit is ever read, so a file that grows meanwhile or
// reports no size is refused too: a large file never takes more memory than the limit.
LimitedRead readFileUpTo(const std::filesystem::path& file, std::uintmax_t mostBytes);

// What is left on the stream, or none with the reason when reading fails (standard input).
std::optional<std::string> readWholeStream(std::istream& in, std::string* reason = nullptr);

}  // namespace engine
