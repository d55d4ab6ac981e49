#pragma once

#include <cstddef>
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

// What is left on the stream, or none with the reason when reading fails (standard input).
std::optional<std::string> readWholeStream(std::istream& in, std::string* reason = nullptr);

}  // namespace engine
