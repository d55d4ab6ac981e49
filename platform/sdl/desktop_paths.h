#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// Where the settings live when no --store is given: $XDG_DATA_HOME/detective/settings.json, else
// ~/.local/share/detective/settings.json; a relative or empty XDG_DATA_HOME is ignored, as the XDG
// rules say. Without either variable, the current folder.
std::filesystem::path defaultStoreFile(const char* xdgDataHome, const char* home);

// The asset folder: the one asked for; else the pack built with this binary, if it is still there;
// else an "assets" folder next to the binary.
std::filesystem::path chooseAssetRoot(const std::optional<std::filesystem::path>& asked,
                                      const std::filesystem::path& builtPack,
                                      const std::filesystem::path& binaryFolder);

}  // namespace engine::sdl
