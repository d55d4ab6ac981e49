/*
 * Turns asset names into paths under the root and reports on the files behind them. Pictures,
 * sounds and texts go through resolve, which checks the name before it touches the disk; fonts
 * build their own path under fonts/ but pass the same name check. A failed lookup gives the caller
 * a substitute or an empty result, and its log line goes through reportOnce, whose set of names is
 * shared by all lookups of a catalog.
 */
#include "platform/assets/asset_catalog.h"

#include "platform/assets/plain_name.h"
#include "platform/files/whole_file.h"
#include "platform/log/log.h"

namespace engine {

namespace {

constexpr std::string_view kFallbackFont = "fallback.ttf";  // under fonts/

}  // namespace

AssetCatalog::AssetCatalog(std::filesystem::path root, const Logger& log)
    : root_(std::move(root)), log_(log) {}

bool AssetCatalog::isPlainName(std::string_view name) {
  return isPlainAssetName(name);
}

void AssetCatalog::reportOnce(const std::string& name, const std::string& message) const {
  // The key is the name, not the message: for "a/b.png" resolve logs the refusal, and the caller's
  // "missing" line under the same name is then dropped.
  if (reported_.insert(name).second) log_.write(message);
}

std::optional<std::filesystem::path> AssetCatalog::resolve(std::string_view name) const {
  if (!isPlainName(name)) {
    const std::string text(name);
    reportOnce(text, "asset: refused \"" + text + "\" (only plain file names are allowed)");
    return std::nullopt;
  }
  std::filesystem::path path = root_ / std::filesystem::path(name);
  std::error_code ec;
  // The error_code overload keeps a disk error from throwing, so it counts as missing, as does a
  // directory. Nothing is logged here because callers word their own message.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

Size AssetCatalog::pictureSize(const std::string& name) const {
  const auto path = resolve(name);
  if (!path) {
    reportOnce(name, "asset: missing picture \"" + name + "\", using a placeholder");
    return kPlaceholderSize;
  }
  const PictureHeader header = readPictureHeader(*path);
  if (!header.size) {
    reportOnce(name, "asset: broken picture \"" + name + "\" (" + header.problem +
                         "), using a placeholder");
    return kPlaceholderSize;
  }
  return *header.size;
}

bool AssetCatalog::hasPicture(const std::string& name) const {
  // A quiet probe: a missing or broken picture logs nothing, so a later pictureSize can still
  // report it. Only a refused name is logged, by resolve.
  const auto path = resolve(name);
  return path && readPictureHeader(*path).size.has_value();
}

std::optional<std::filesystem::path> AssetCatalog::fontFile(const std::string& family) const {
  const std::string file = family.ends_with(".ttf") ? family : family + ".ttf";
  const std::filesystem::path fonts = root_ / "fonts";
  std::error_code ec;
  if (isPlainName(file) && std::filesystem::is_regular_file(fonts / file, ec)) return fonts / file;
  const std::filesystem::path fallback = fonts / kFallbackFont;
  const bool haveFallback = std::filesystem::is_regular_file(fallback, ec);
  // The "font:" prefix keeps a font's entry apart from a picture or sound of the same name. A
  // family refused by the name check also ends up here and gets the fallback.
  reportOnce("font:" + family, "asset: font \"" + family + "\" not found, " +
                                   (haveFallback ? "using fonts/" + std::string(kFallbackFont)
                                                 : "and no fallback font"));
  if (!haveFallback) return std::nullopt;
  return fallback;
}

std::optional<std::filesystem::path> AssetCatalog::soundFile(const std::string& name) const {
  auto path = resolve(name);
  if (!path) reportOnce(name, "asset: missing sound \"" + name + "\"");
  return path;
}

LimitedRead AssetCatalog::readText(const std::string& name, std::uintmax_t mostBytes) const {
  const auto path = resolve(name);
  LimitedRead read = path ? readFileUpTo(*path, mostBytes) : LimitedRead{};
  if (!read.text && !read.tooLarge) reportOnce(name, "asset: missing file \"" + name + "\"");
  return read;
}

}  // namespace engine
