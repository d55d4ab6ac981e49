/*
 * Builds names for files kept beside another, joining name and suffix when they fit and otherwise
 * cutting the name and adding its digest.
 */
#include "platform/store/side_names.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::size_t kDigestDigits = 16;

// FNV-1a: stable across builds and machines, which is all a name needs.
std::uint64_t digestOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    // The cast keeps bytes above 127 from being sign-extended, which would change the hash where
    // char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string hexDigits(std::uint64_t value) {
  std::string digits(kDigestDigits, '0');
  for (std::size_t i = kDigestDigits; i-- > 0; value >>= 4)
    digits[i] = "0123456789abcdef"[value & 15];
  return digits;
}

}  // namespace

std::string besideName(const std::string& fileName, std::string_view suffix) {
  if (fileName.size() + suffix.size() <= kMostNameBytes) return fileName + std::string(suffix);
  // An 11-byte suffix leaves 255 - 11 - 1 - 16 = 227 bytes.
  const std::size_t kept = kMostNameBytes - suffix.size() - 1 - kDigestDigits;
  return fileName.substr(0, kept) + "~" + hexDigits(digestOf(fileName)) + std::string(suffix);
}

}  // namespace engine
