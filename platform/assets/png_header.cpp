#include <array>
#include <cstdint>

#include "platform/assets/asset_catalog.h"

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk: length (4), type (4), 13 bytes of data, CRC (4).
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 13 + 4;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

// Bit depths the PNG format allows for each colour type.
bool validDepth(unsigned colourType, unsigned depth) {
  switch (colourType) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

}  // namespace

std::optional<Size> readPngSize(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  for (std::size_t i = 0; i < kSignature.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
  }
  if (bigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  if (crc32(bytes.substr(12, 4 + 13)) != bigEndian32(bytes, 12 + 4 + 13)) return std::nullopt;
  const std::uint32_t width = bigEndian32(bytes, 16);
  const std::uint32_t height = bigEndian32(bytes, 20);
  const auto depth = static_cast<unsigned char>(bytes[24]);
  const auto colourType = static_cast<unsigned char>(bytes[25]);
  const std::uint32_t limit = 0x7fffffffu;
  if (width == 0 || height == 0 || width > limit || height > limit) return std::nullopt;
  if (!validDepth(colourType, depth)) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
