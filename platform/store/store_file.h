#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// File operations of the settings store, kept apart so each can be tested on its own.

// The most a settings file may hold. The game's own is a few hundred bytes; reading and parsing a
// much larger one whole could take the memory the game needs to start.
constexpr std::uintmax_t kMostSettingsBytes = 1 << 20;

// The file's text, or none with the reason. A file above kMostSettingsBytes is refused by its size
// before it is read, and no more than one byte beyond the limit is ever read, so a file that grows
// meanwhile or reports no size is refused too.
std::optional<std::string> readSettingsFile(const std::filesystem::path& file, std::string* reason);

// Renames the file to "<file>.corrupt-N" with the first N that is free, so an earlier one is never
// overwritten. Anything but a regular file (a link included) is left alone. Returns the new path,
// or none with the reason: every N taken, or the real cause when a name cannot be used at all (too
// long, say).
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string* reason);

// Writes a temporary file of its own ("<file>.tmp-" and six letters, a name nothing else holds; the
// stem cut as besideName() does when the name would not fit) in the same folder, fsyncs it, renames
// it over the file and fsyncs the folder, so the file is either the old one or the new one, never a
// mix. The file being replaced keeps its mode. On failure the old file is untouched. Refuses a path
// that exists and is not a regular file (see notASettingsFile); `file` is replaced itself, so a
// caller that writes through a link passes the link's target.
bool replaceFileAtomically(const std::filesystem::path& file, const std::string& contents,
                           std::string* reason);

// The plain files beside `file` that a write cut short left: replaceFileAtomically's temporary
// files and the "<file>.tmp" of older builds. A folder, a link or any other name is not one.
std::vector<std::filesystem::path> leftoverTemporaryFiles(const std::filesystem::path& file);

}  // namespace engine
