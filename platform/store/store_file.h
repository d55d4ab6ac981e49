#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// File operations of the settings store, kept apart so each can be tested on its own.

// Renames the file to "<file>.corrupt-N" with the first N that is free, so an earlier one is never
// overwritten. Anything but a regular file (a link included) is left alone. Returns the new path,
// or none with the reason.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string* reason);

// Writes "<file>.tmp" in the same folder, fsyncs it, renames it over the file and fsyncs the
// folder, so the file is either the old one or the new one, never a mix. On failure the old file is
// untouched. Refuses a path that exists and is not a regular file (see notASettingsFile); `file`
// is replaced itself, so a caller that writes through a link passes the link's target.
bool replaceFileAtomically(const std::filesystem::path& file, const std::string& contents,
                           std::string* reason);

// The temporary file replaceFileAtomically writes before the rename.
std::filesystem::path temporaryFileFor(const std::filesystem::path& file);

}  // namespace engine
