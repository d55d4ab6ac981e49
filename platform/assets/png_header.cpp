/*
 * Decides from the first 33 bytes of a file whether the game can use a picture and how large it
 * is, without decoding pixels. readPictureHeader fetches those bytes and hands them to
 * checkPictureHeader, which lets readPngSize validate the structure and then applies the game's
 * own side limit. The field offsets count from the start of the file, and the length check in
 * readPngSize must come first because the reads after it index the bytes unchecked.
 */
#include <array>
#include <cstdint>
#include <string>

#include "platform/assets/asset_catalog.h"
#include "platform/files/whole_file.h"

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Where the IHDR chunk's fields lie after the signature.
constexpr std::size_t kChunkLengthAt = 8;
constexpr std::size_t kChunkTypeAt = 12;
constexpr std::size_t kIhdrDataBytes = 13;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;
constexpr std::size_t kDepthAt = 24;
constexpr std::size_t kColourTypeAt = 25;
// 12 + 4 + 13 = 29, so the CRC fills bytes 29 to 32, the last of the 33.
constexpr std::size_t kCrcAt = kChunkTypeAt + 4 + kIhdrDataBytes;  // covers type and data
// PNG keeps sizes below 2^31.
constexpr std::uint32_t kLargestSide = 0x7fffffffu;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Where char is signed, a byte such as 0x89 would widen to 0xffffff89 and spoil the higher
    // bits, hence the cast. Bytes 00 00 01 00 give 256.
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a set bit, without a branch.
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
  if (bytes.size() < kPngHeaderBytes) return std::nullopt;
  for (std::size_t i = 0; i < kSignature.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
  }
  if (bigEndian32(bytes, kChunkLengthAt) != kIhdrDataBytes) return std::nullopt;
  if (bytes.substr(kChunkTypeAt, 4) != "IHDR") return std::nullopt;
  // The checksum runs over 17 bytes, the type and the data; the chunk's length field is not part
  // of it.
  if (crc32(bytes.substr(kChunkTypeAt, kCrcAt - kChunkTypeAt)) != bigEndian32(bytes, kCrcAt)) {
    return std::nullopt;
  }
  const std::uint32_t width = bigEndian32(bytes, kWidthAt);
  const std::uint32_t height = bigEndian32(bytes, kHeightAt);
  const auto depth = static_cast<unsigned char>(bytes[kDepthAt]);
  const auto colourType = static_cast<unsigned char>(bytes[kColourTypeAt]);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
    return std::nullopt;
  }
  if (!validDepth(colourType, depth)) return std::nullopt;
  // A float holds whole numbers exactly only up to 2^24, so larger sides may be rounded here. The
  // comparison with 8192 is not affected.
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

PictureHeader checkPictureHeader(std::string_view bytes) {
  const std::optional<Size> size = readPngSize(bytes);
  if (!size) return {std::nullopt, "not a PNG"};
  constexpr auto kLargest = static_cast<float>(kLargestPictureSide);
  if (size->width > kLargest || size->height > kLargest) {
    // The sides are read again as integers so that the message shows the exact numbers from the
    // header, not the rounded floats.
    return {std::nullopt, std::to_string(bigEndian32(bytes, kWidthAt)) + " x " +
                              std::to_string(bigEndian32(bytes, kHeightAt)) +
                              " pixels, more than " + std::to_string(kLargestPictureSide) +
                              " a side"};
  }
  return {size, {}};
}

PictureHeader readPictureHeader(const std::filesystem::path& file) {
  const auto bytes = readFileStart(file, kPngHeaderBytes);
  // A file that cannot be read gets the same answer as one with a bad header; one that is too
  // short fails the length check in readPngSize.
  return bytes ? checkPictureHeader(*bytes) : PictureHeader{std::nullopt, "not a PNG"};
}

}  // namespace engine
