/*
 * Judges what a settings path names without opening it. followLinks() walks a chain of links by
 * hand, so that it can also name a target that does not exist yet, while notASettingsFile() lets
 * the system follow them and looks only at the type found.
 */
#include "platform/store/store_path.h"

#include "platform/log/visible_text.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it calls the chain a loop.
constexpr int kMostLinks = 40;

const char* kindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    case fs::file_type::fifo:
      return "a fifo";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "a special file";
  }
}

}  // namespace

fs::path followLinks(const fs::path& file) {
  fs::path current = file;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(current, ec))) return current;
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) return current;
    // A link /a/b/s.json that holds ../c/s.json leads to /a/b/../c/s.json.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current;
}

std::optional<std::string> notASettingsFile(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  const fs::file_type type = status.type();
  // Tested before ec, since a missing file may set ec too and is still a free name.
  if (type == fs::file_type::regular || type == fs::file_type::not_found) return std::nullopt;
  std::string text = quotedPath(file.string()) + " ";
  if (ec) return text + "cannot be examined (" + ec.message() + ")";
  return text + "is " + kindOf(type) + ", not a settings file";
}

}  // namespace engine
