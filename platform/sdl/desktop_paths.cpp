#include "platform/sdl/desktop_paths.h"

namespace engine::sdl {

std::filesystem::path defaultStoreFile(const char* xdgDataHome, const char* home) {
  const auto inDataFolder = [](const std::filesystem::path& data) {
    return data / "detective" / "settings.json";
  };
  if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
    return inDataFolder(xdgDataHome);
  if (home && *home) return inDataFolder(std::filesystem::path(home) / ".local" / "share");
  return "detective-settings.json";
}

}  // namespace engine::sdl
