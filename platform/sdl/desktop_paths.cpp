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

std::filesystem::path chooseAssetRoot(const std::optional<std::filesystem::path>& asked,
                                      const std::filesystem::path& builtPack,
                                      const std::filesystem::path& binaryFolder) {
  if (asked) return *asked;
  std::error_code error;
  if (!builtPack.empty() && std::filesystem::is_directory(builtPack, error)) return builtPack;
  return binaryFolder / "assets";
}

}  // namespace engine::sdl
