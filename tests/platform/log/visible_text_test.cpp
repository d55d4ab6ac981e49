/*
 * Pins the forms in which text is shown in log lines and messages. The four functions share one
 * escaping: control characters, broken UTF-8 and invisible format characters become backslash
 * escapes, while printable UTF-8 stays. They differ in quotes and length: visibleText and
 * quotedText stop after 80 characters and count the bytes left out, while escapedText and
 * quotedPath show everything. The tests are tables of inputs and exact results, plus one input
 * that faults if it is read too far.
 */
#include "platform/log/visible_text.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

namespace {

TEST(VisibleText, EscapesControlCharactersAndKeepsPrintableText) {
  struct Case {
    const char* what;
    std::string_view text;
    const char* shown;
  };
  // The NUL case gives its length because a view made from a plain literal would end at the first
  // NUL. The CSI literal is split in two because a hex escape takes every hex digit that follows,
  // so the 2 of "2J" would join \x9b.
  const Case cases[] = {
      {"plain words", "tap 512 270", "tap 512 270"},
      {"empty", "", ""},
      {"terminal escape", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"line breaks and tabs", "a\nb\r\tc", "a\\nb\\r\\tc"},
      {"NUL inside", std::string_view("a\0b", 3), "a\\x00b"},
      {"delete", "x\x7f", "x\\x7f"},
      {"UTF-8 letters stay", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\x8d",
       "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\x8d"},
      {"C1 control in UTF-8 (CSI)",
       "\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},
      {"lone continuation byte", "a\x9b", "a\\x9b"},
      {"truncated sequence", "\xe2\x82", "\\xe2\\x82"},
      {"overlong encoding", "\xc0\xaf", "\\xc0\\xaf"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"backslash stays", "a\\b.png", "a\\b.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::visibleText(c.text), c.shown) << c.what;
}

TEST(VisibleText, EscapesInvisibleFormatAndDirectionCharacters) {
  struct Case {
    const char* what;
    std::string_view text;
    const char* shown;
  };
  // Each range by its first and last character, and the neighbours just outside it, which show as
  // they are.
  const Case cases[] = {
      {"zero-width space in a word", "wa\xe2\x80\x8bit", "wa\\u200bit"},
      {"hair space before the range stays", "\xe2\x80\x8a", "\xe2\x80\x8a"},
      {"right-to-left mark", "\xe2\x80\x8f", "\\u200f"},
      {"hyphen after the marks stays", "\xe2\x80\x90", "\xe2\x80\x90"},
      {"line separator", "a\xe2\x80\xa8z", "a\\u2028z"},
      {"paragraph separator", "\xe2\x80\xa9", "\\u2029"},
      {"left-to-right embedding", "\xe2\x80\xaa", "\\u202a"},
      {"right-to-left override turning a name around", "evil\xe2\x80\xaegnp.exe",
       "evil\\u202egnp.exe"},
      {"narrow no-break space after the overrides stays", "\xe2\x80\xaf", "\xe2\x80\xaf"},
      {"word joiner", "\xe2\x81\xa0", "\\u2060"},
      {"invisible times after the joiner stays", "\xe2\x81\xa2", "\xe2\x81\xa2"},
      {"left-to-right isolate", "\xe2\x81\xa6", "\\u2066"},
      {"pop directional isolate", "\xe2\x81\xa9", "\\u2069"},
      {"byte order mark before a word", "\xef\xbb\xbfwait", "\\ufeffwait"},
  };
  // These inputs are all far below 80 characters, so the four functions must agree apart from the
  // quotes.
  for (const Case& c : cases) {
    EXPECT_EQ(engine::visibleText(c.text), c.shown) << c.what;
    EXPECT_EQ(engine::quotedText(c.text), "\"" + std::string(c.shown) + "\"") << c.what;
    EXPECT_EQ(engine::escapedText(c.text), c.shown) << c.what;
    EXPECT_EQ(engine::quotedPath(c.text), "\"" + std::string(c.shown) + "\"") << c.what;
  }
}

TEST(VisibleText, QuotedTextWrapsTheVisibleFormInDoubleQuotes) {
  EXPECT_EQ(engine::quotedText("jump\x1b"), "\"jump\\x1b\"");
  EXPECT_EQ(engine::quotedText(""), "\"\"");
}

std::string times(std::size_t n, std::string_view piece) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += piece;
  return text;
}

TEST(VisibleText, ALongTextShowsItsFirst80CharactersAndHowManyBytesAreLeftOut) {
  const std::string euro = "\xe2\x82\xac";
  struct Case {
    const char* what;
    std::string text;
    std::string quoted;
  };
  // The limit counts characters of the input, while the remainder counts its bytes. "ab" and 80
  // euro signs are 82 characters in 242 bytes; the first 80 are "ab" and 78 signs, 236 bytes,
  // which leaves 6. In the broken sequence \xe2 is the 80th character by itself, so one byte
  // remains.
  const Case cases[] = {
      {"short text unchanged", "Map_View", "\"Map_View\""},
      {"exactly 80 characters", times(80, "a"), "\"" + times(80, "a") + "\""},
      {"81 characters", times(81, "a"), "\"" + times(80, "a") + "\" ... (1 more byte)"},
      {"an escape counts as one character", times(100, "\x1b"),
       "\"" + times(80, "\\x1b") + "\" ... (20 more bytes)"},
      {"line breaks count as one each", times(90, "\n"),
       "\"" + times(80, "\\n") + "\" ... (10 more bytes)"},
      {"a UTF-8 letter is one character, never cut", "ab" + times(80, euro),
       "\"ab" + times(78, euro) + "\" ... (6 more bytes)"},
      {"a format character's escape counts as one character", times(100, "\xe2\x80\x8b"),
       "\"" + times(80, "\\u200b") + "\" ... (60 more bytes)"},
      {"a broken UTF-8 sequence escapes byte by byte", times(79, "a") + "\xe2\x82",
       "\"" + times(79, "a") + "\\xe2\" ... (1 more byte)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::quotedText(c.text), c.quoted) << c.what;
    // The same without the quotes.
    std::string unquoted = c.quoted.substr(1);
    // The closing quote is the last one in the text, as the note about left-out bytes has none:
    // "aa" ... (1 more byte) becomes aa ... (1 more byte).
    unquoted.erase(unquoted.rfind('"'), 1);
    EXPECT_EQ(engine::visibleText(c.text), unquoted) << c.what;
  }
}

TEST(VisibleText, AGigabyteInputIsCutWithoutBeingReadPastItsStart) {
  // A gigabyte of NUL bytes of which only the first page may be read: touching any more of it
  // faults, so the cut is shown to read no further than the characters it shows.
  constexpr std::size_t kGigabyte = std::size_t{1} << 30;
  // PROT_NONE reserves the addresses without allowing a read; the call below then opens the first
  // page, which anonymous memory fills with zeros.
  void* mapped = mmap(nullptr, kGigabyte, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  ASSERT_EQ(mprotect(mapped, 4096, PROT_READ), 0);
  const std::string_view huge(static_cast<const char*>(mapped), kGigabyte);
  // 80 of the 1073741824 bytes are shown, one character each, which leaves 1073741744.
  EXPECT_EQ(engine::quotedText(huge), "\"" + times(80, "\\x00") + "\" ... (1073741744 more bytes)");
  EXPECT_EQ(engine::visibleText(huge), times(80, "\\x00") + " ... (1073741744 more bytes)");
  munmap(mapped, kGigabyte);
}

TEST(VisibleText, EscapedTextShowsAWholeLineUncut) {
  // 101 characters, past the limit at which visibleText would cut.
  EXPECT_EQ(engine::escapedText(times(100, "a") + "\x1b"), times(100, "a") + "\\x1b");
}

TEST(VisibleText, QuotedPathShowsALongPathWholeWithItsFileName) {
  const std::string folder = "/home/player/" + times(12, "dddddddddd/") + "eeee\n";
  // The folder is 13 + 132 + 5 = 150 bytes, so a cut at 80 characters would lose the file name.
  ASSERT_GT(folder.size(), 100u);
  const std::string shown = "/home/player/" + times(12, "dddddddddd/") + "eeee\\n";
  EXPECT_EQ(engine::quotedPath(folder + "/settings.json.corrupt-1"),
            "\"" + shown + "/settings.json.corrupt-1\"");
}

}  // namespace
