#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

// Where the settings live when no --store is given: $XDG_DATA_HOME/detective/settings.json, else
// ~/.local/share/detective/settings.json; a relative or empty XDG_DATA_HOME is ignored, as the XDG
// rules say. Without either variable, the current folder.
std::filesystem::path defaultStoreFile(const char* xdgDataHome, const char* home);

}  // namespace engine::sdl
