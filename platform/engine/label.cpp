#include "platform/engine/label.h"

#include "platform/engine/canvas.h"

namespace engine {

namespace {

// The estimate of a text box, in font sizes: an average glyph's width and a line's height.
constexpr float kGlyphWidthPerFontSize = 0.55f;
constexpr float kLineHeightPerFontSize = 1.2f;

// Continuation bytes (10xxxxxx) do not start a code point.
std::size_t codePoints(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& fontFamily,
                                     float fontSize) {
  auto label = std::make_unique<Label>();
  label->text_ = text;
  label->fontFamily_ = fontFamily;
  label->fontSize_ = fontSize;
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  ++revision_;
}

Size Label::contentSize() const {
  return {kGlyphWidthPerFontSize * fontSize_ * static_cast<float>(codePoints(text_)),
          kLineHeightPerFontSize * fontSize_};
}

void Label::drawContent(Canvas& canvas, float opacity) const {
  canvas.drawText(*this, worldBoundingBox(), opacity);
}

}  // namespace engine
