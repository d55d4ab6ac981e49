#include "platform/log/visible_text.h"

#include <gtest/gtest.h>

namespace {

TEST(VisibleText, EscapesControlCharactersAndKeepsPrintableText) {
  struct Case {
    const char* what;
    std::string_view text;
    const char* shown;
  };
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

TEST(VisibleText, QuotedTextWrapsTheVisibleFormInDoubleQuotes) {
  EXPECT_EQ(engine::quotedText("jump\x1b"), "\"jump\\x1b\"");
  EXPECT_EQ(engine::quotedText(""), "\"\"");
}

}  // namespace
