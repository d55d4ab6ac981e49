/*
 * Reads files and streams into strings, refusing with an empty optional and a reason. The file
 * readers all go through openRegularFile, which checks the type before it opens anything, and
 * readFileUpTo adds a size limit on top of readFileStart. Reasons are passed through tell(), so a
 * null pointer is fine.
 */
#include "platform/files/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

void tell(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
}

}  // namespace

std::string sizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMiB = 1 << 20;
  // Zero must fail the first test, as 0 % kMiB is 0 too: it reads "0 bytes", while 2097152 reads
  // "2 MiB".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::optional<std::ifstream> openRegularFile(const std::filesystem::path& file,
                                             std::string* reason) {
  // The system's own words for what is wrong (no such file, permission denied, a folder), so a
  // person can tell a mistyped name from a file they may not read.
  std::error_code ec;
  // Links are followed, so a link to a regular file passes. The type is settled first because
  // opening a named pipe would wait for a writer.
  const std::filesystem::file_type type = std::filesystem::status(file, ec).type();
  if (ec) {
    tell(reason, ec.message());
    return std::nullopt;
  }
  if (type == std::filesystem::file_type::directory) {
    tell(reason, std::strerror(EISDIR));
    return std::nullopt;
  }
  if (type != std::filesystem::file_type::regular) {
    tell(reason, "not a regular file");
    return std::nullopt;
  }
  // Cleared so that an error left by an earlier call is not reported as this one's.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    tell(reason, errno != 0 ? std::strerror(errno) : "cannot be opened");
    return std::nullopt;
  }
  return in;
}

std::optional<std::string> readWholeStream(std::istream& in, std::string* reason) {
  std::ostringstream text;
  // An empty stream sets failbit on the copy; only a broken read counts as an error.
  text << in.rdbuf();
  if (in.bad()) {
    tell(reason, "read error");
    return std::nullopt;
  }
  return text.str();
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* reason) {
  auto in = openRegularFile(file, reason);
  if (!in) return std::nullopt;
  return readWholeStream(*in, reason);
}

std::optional<std::string> readFileStart(const std::filesystem::path& file, std::size_t bytes,
                                         std::string* reason) {
  auto in = openRegularFile(file, reason);
  if (!in) return std::nullopt;
  std::string start(bytes, '\0');
  // A short file sets eof and fail but not bad: 512 bytes asked of a 100-byte file give gcount
  // 100, and the string is cut to that.
  in->read(start.data(), static_cast<std::streamsize>(bytes));
  if (in->bad()) {
    tell(reason, "read error");
    return std::nullopt;
  }
  start.resize(static_cast<std::size_t>(in->gcount()));
  return start;
}

LimitedRead readFileUpTo(const std::filesystem::path& file, std::uintmax_t mostBytes) {
  LimitedRead read;
  const std::string tooLarge = "larger than " + sizeText(mostBytes);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // On an error `size` holds the largest value, so `ec` is tested first; a missing file then gets
  // its reason from readFileStart.
  if (!ec && size > mostBytes) {
    read.tooLarge = true;
    read.reason = tooLarge + ": " + std::to_string(size) + " bytes";
    return read;
  }
  // The extra byte tells full from overfull: with a limit of 10, 10 bytes read pass and 11 are
  // refused.
  read.text = readFileStart(file, static_cast<std::size_t>(mostBytes) + 1, &read.reason);
  if (read.text && read.text->size() > mostBytes) {
    read.text.reset();
    read.tooLarge = true;
    read.reason = tooLarge;
  }
  return read;
}

}  // namespace engine
