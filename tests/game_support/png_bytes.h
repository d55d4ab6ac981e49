#pragma once

// PNG bytes for tests of picture loading: the header a picture file starts with, with any size it
// claims and a correct checksum, so that only what a test wants wrong is wrong.

#include <cstdint>
#include <string>

namespace game_support {

inline std::string bigEndian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

inline std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
  }
  return ~crc;
}

// The first 33 bytes of a PNG: signature and IHDR chunk with a correct checksum.
inline std::string pngHeader(std::uint32_t width, std::uint32_t height, char depth = 8,
                             char colour = 6) {
  const std::string chunk =
      "IHDR" + bigEndian(width) + bigEndian(height) + std::string{depth, colour, 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(crc32(chunk));
}

}  // namespace game_support
