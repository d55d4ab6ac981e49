/*
 * Finds the running program's folder and picks the asset folder from it, reporting no errors of
 * its own.
 */
#include "platform/host/asset_root.h"

#include <system_error>

namespace engine {
namespace {

bool isFolder(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload makes an unreadable path count as no folder instead of throwing.
  return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path programFolder(const char* argv0) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
  return std::filesystem::absolute(argv0 ? argv0 : "", error).parent_path();
}

std::filesystem::path chooseAssetRoot(const std::optional<std::filesystem::path>& asked,
                                      const AssetPlaces& places) {
  if (asked) return *asked;
  if (!places.programFolder.empty()) {
    // From /opt/game/bin this gives /opt/game/share/detective/assets; the ".." is folded in the
    // text alone.
    const auto installed =
        (places.programFolder / ".." / "share" / "detective" / "assets").lexically_normal();
    if (isFolder(installed)) return installed;
  }
  if (isFolder(places.builtPack)) return places.builtPack;
  // Returned without a check, so the result may not exist.
  return places.programFolder / "assets";
}

}  // namespace engine
