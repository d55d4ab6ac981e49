#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine::sdl {

// How the desktop backend finds files and reports trouble without knowing about the engine context:
// the host wires these to the context's asset catalog and log.
using FileLookup = std::function<std::optional<std::filesystem::path>(const std::string& name)>;
using LogLine = std::function<void(const std::string& line)>;

}  // namespace engine::sdl
