#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// Where the settings live when no --store is given: $XDG_DATA_HOME/detective/settings.json, else
// <home>/.local/share/detective/settings.json, with $HOME as the home folder, or when that is unset
// or empty, the account's home folder from the password database (`accountHome`). A relative or
// empty XDG_DATA_HOME is ignored, as the XDG rules say. None without any home folder: the game then
// plays without saving, and never writes into whatever folder it was started from.
std::optional<std::filesystem::path> defaultStoreFile(const char* xdgDataHome, const char* home,
                                                      const char* accountHome);

// This user's home folder in the password database, or none.
std::optional<std::string> accountHomeFolder();

}  // namespace engine::sdl
