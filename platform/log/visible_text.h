#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Text from outside (a script line, an option, a file name) made safe to show in a message: control
// characters become visible escapes (\n, \t, \r, \x1b, ...), so a quoted input can neither break a
// message into lines nor drive the terminal, and the invisible format and direction characters
// become \u200b and the like, so they can neither hide in a word nor turn a line around. Printable
// text, UTF-8 included, stays as it is; bytes that are not UTF-8 are shown as \xHH. quotedText()
// gives the same in double quotes, as messages quote a name or a word: "tap", "Map_View". Both show
// a long text cut short (below); escapedText() shows a whole line. Header-only, so the asset pack's
// tools can use it without the engine.

// The characters that take no room yet change what a text seems to say: zero-width spaces and
// joiners, the direction marks, embeddings, overrides and isolates, the line and paragraph
// separators and the byte order mark. Text shows them escaped (\u200b).
inline bool isInvisibleFormatCharacter(std::uint32_t codePoint) {
  return (codePoint >= 0x200b && codePoint <= 0x200f) || codePoint == 0x2028 ||
         codePoint == 0x2029 || (codePoint >= 0x202a && codePoint <= 0x202e) ||
         codePoint == 0x2060 || (codePoint >= 0x2066 && codePoint <= 0x2069) || codePoint == 0xfeff;
}

namespace visible_text_detail {

inline constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

inline void appendByteEscape(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

// \uHHHH, for a character that is shown by its code point (below U+10000, as all those are).
inline void appendCodePointEscape(std::string& out, std::uint32_t codePoint) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(codePoint >> shift) & 0xfu];
}

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point, or 0
// when the bytes there are not one.
inline std::size_t utf8Sequence(std::string_view text, std::uint32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  std::uint32_t lowest = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, lowest = 0x80, codePoint = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, lowest = 0x800, codePoint = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, lowest = 0x10000, codePoint = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xc0u) != 0x80u) return 0;
    codePoint = (codePoint << 6) | (next & 0x3fu);
  }
  const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
  if (codePoint < lowest || codePoint > 0x10ffff || surrogate) return 0;
  return length;
}

// Appends the visible form of the first characters of `text`, at most `most` of them, and returns
// how many bytes of `text` they were. A character is what shows as one: a printable byte, an
// escape (\n, \x1b), a UTF-8 letter, so the cut never falls inside a UTF-8 sequence.
inline std::size_t appendVisible(std::string& out, std::string_view text, std::size_t most) {
  std::size_t i = 0;
  for (std::size_t shownCount = 0; i < text.size() && shownCount < most; ++shownCount) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f) {
      out += text[i++];
      continue;
    }
    switch (byte) {
      case '\n':
        out += "\\n", ++i;
        continue;
      case '\t':
        out += "\\t", ++i;
        continue;
      case '\r':
        out += "\\r", ++i;
        continue;
      default:
        break;
    }
    std::uint32_t codePoint = 0;
    const std::size_t length = byte >= 0x80 ? utf8Sequence(text.substr(i), codePoint) : 0;
    // The C1 controls (U+0080 to U+009F) steer terminals as the C0 ones do.
    if (length > 0 && codePoint >= 0xa0) {
      if (isInvisibleFormatCharacter(codePoint)) {
        appendCodePointEscape(out, codePoint);
      } else {
        out.append(text.substr(i, length));
      }
      i += length;
      continue;
    }
    const std::size_t shown = length > 0 ? length : 1;
    for (std::size_t k = 0; k < shown; ++k)
      appendByteEscape(out, static_cast<unsigned char>(text[i + k]));
    i += shown;
  }
  return i;
}

// What a cut text says after its shown part: " ... (N more bytes)".
inline void appendLeftOut(std::string& out, std::size_t bytes) {
  out += " ... (";
  out += std::to_string(bytes);
  out += bytes == 1 ? " more byte)" : " more bytes)";
}

}  // namespace visible_text_detail

// Outside text can be of any size (a script word of a gigabyte): a message shows at most this many
// of its characters, then how many bytes it left out, so its length and the work to make it stay
// small whatever the input.
inline constexpr std::size_t kShownCharacters = 80;

// The visible form of `text`, cut after kShownCharacters characters: `abc ... (N more bytes)`.
inline std::string visibleText(std::string_view text) {
  std::string out;
  const std::size_t read = visible_text_detail::appendVisible(out, text, kShownCharacters);
  if (read < text.size()) visible_text_detail::appendLeftOut(out, text.size() - read);
  return out;
}

// The same in double quotes, the cut note outside them: `"abc" ... (N more bytes)`.
inline std::string quotedText(std::string_view text) {
  std::string out = "\"";
  const std::size_t read = visible_text_detail::appendVisible(out, text, kShownCharacters);
  out += '"';
  if (read < text.size()) visible_text_detail::appendLeftOut(out, text.size() - read);
  return out;
}

// The visible form of the whole of `text`, uncut: for a message line whose outside parts were
// already cut where they were quoted.
inline std::string escapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  visible_text_detail::appendVisible(out, text, text.size());
  return out;
}

// A file path shown whole, escaped, in double quotes: the end of a path (the file's name) is the
// part that matters, so a path is never cut. Paths are bounded by the system (PATH_MAX), unlike
// words.
inline std::string quotedPath(std::string_view path) {
  std::string out = "\"";
  out += escapedText(path);
  out += '"';
  return out;
}

}  // namespace engine
