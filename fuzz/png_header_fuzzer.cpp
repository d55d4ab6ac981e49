// The PNG header: an accepted header gives a size within the picture limit that is the one its
// bytes spell; a refused one gives no size and a reason.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/assets/asset_catalog.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const engine::PictureHeader header = engine::checkPictureHeader(bytes);
  const auto format = engine::readPngSize(bytes);
  if (!header.size) {
    require(!header.problem.empty());
    return 0;
  }
  require(header.problem.empty());
  require(format == header.size);
  require(size >= engine::kPngHeaderBytes);
  require(bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8));
  require(bytes.substr(12, 4) == "IHDR");
  const std::uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
  require(width >= 1 && width <= engine::kLargestPictureSide);
  require(height >= 1 && height <= engine::kLargestPictureSide);
  require(header.size->width == static_cast<float>(width));
  require(header.size->height == static_cast<float>(height));
  return 0;
}
