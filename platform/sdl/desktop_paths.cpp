/*
 * Picks the settings path from values handed in, without reading the environment or creating a
 * folder; the password database is read apart, in accountHomeFolder.
 */
#include "platform/sdl/desktop_paths.h"

#include <pwd.h>
#include <unistd.h>

namespace engine::sdl {

std::optional<std::filesystem::path> defaultStoreFile(const char* xdgDataHome, const char* home,
                                                      const char* accountHome) {
  const auto inDataFolder = [](const std::filesystem::path& data) {
    return data / "detective" / "settings.json";
  };
  if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
    return inDataFolder(xdgDataHome);
  // With XDG_DATA_HOME unset, HOME empty and accountHome "/home/player", the result is
  // /home/player/.local/share/detective/settings.json.
  for (const char* folder : {home, accountHome}) {
    if (folder && *folder) return inDataFolder(std::filesystem::path(folder) / ".local" / "share");
  }
  return std::nullopt;
}

std::optional<std::string> accountHomeFolder() {
  const passwd* account = ::getpwuid(::getuid());
  if (!account || !account->pw_dir || !*account->pw_dir) return std::nullopt;
  // Returned as a copy because a later password lookup may overwrite the entry.
  return std::string(account->pw_dir);
}

}  // namespace engine::sdl
