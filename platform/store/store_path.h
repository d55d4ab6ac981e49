#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What a settings path names, judged before anything is read, moved or written.

// The path a chain of symbolic links finally names (it may not exist yet); any other path as it
// is. A relative link is read from the link's own folder. A loop gives the last link reached.
std::filesystem::path followLinks(const std::filesystem::path& file);

// Why `file` cannot be a settings file: it exists and is not a regular file (a folder, a device, a
// fifo, ...; a link is judged by what it points at). None for a regular file or a free name.
std::optional<std::string> notASettingsFile(const std::filesystem::path& file);

}  // namespace engine
