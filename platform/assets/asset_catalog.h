#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/assets/picture_limits.h"
#include "platform/files/whole_file.h"
#include "platform/geometry/geometry.h"

namespace engine {

class Logger;

// Every file the game loads resolves under one asset root by a plain file name. A name with a path
// separator or ".." is refused (logged) and treated as missing. Fonts live under fonts/ by family
// name.
class AssetCatalog {
 public:
  // Size given to a picture that is missing or not a valid PNG.
  static constexpr Size kPlaceholderSize{64, 64};

  AssetCatalog(std::filesystem::path root, const Logger& log);

  const std::filesystem::path& root() const { return root_; }
  static bool isPlainName(std::string_view name);
  // The file's path if the name is plain and the file exists.
  std::optional<std::filesystem::path> resolve(std::string_view name) const;

  // Size from the PNG header (validated, each side at most kLargestPictureSide). Missing or broken:
  // placeholder size and one log line per name.
  Size pictureSize(const std::string& name) const;
  bool hasPicture(const std::string& name) const;
  // fonts/<family>.ttf, or fonts/fallback.ttf when the family is missing (logged once per family).
  std::optional<std::filesystem::path> fontFile(const std::string& family) const;
  std::optional<std::filesystem::path> soundFile(const std::string& name) const;
  // The file's text if it holds at most `mostBytes`. A missing or unreadable file logs one line per
  // name; one refused for its size is left for the caller to report (it knows what goes without).
  LimitedRead readText(const std::string& name, std::uintmax_t mostBytes) const;

 private:
  void reportOnce(const std::string& name, const std::string& message) const;

  std::filesystem::path root_;
  const Logger& log_;
  mutable std::set<std::string> reported_;
};

// The bytes readPngSize needs: the signature (8), then the IHDR chunk: length (4), type (4),
// 13 bytes of data, CRC (4).
inline constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 13 + 4;

// Reads width and height from PNG bytes; none when the header is not a valid PNG header.
std::optional<Size> readPngSize(std::string_view bytes);

// What the start of a picture file says: its size when the game can use the picture, else why not
// ("not a PNG", or a side beyond kLargestPictureSide).
struct PictureHeader {
  std::optional<Size> size;
  std::string problem;
};
PictureHeader checkPictureHeader(std::string_view bytes);
// The same for a file, reading only its first kPngHeaderBytes.
PictureHeader readPictureHeader(const std::filesystem::path& file);

}  // namespace engine
