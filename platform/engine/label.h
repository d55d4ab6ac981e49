#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"

namespace engine {

// A line of text in a TrueType font family, anchored at its centre. The content size is an estimate
// from the font size and the text length, the same on every backend, so layout and hit tests never
// depend on which fonts are installed.
class Label : public Node {
 public:
  static std::unique_ptr<Label> create(const std::string& text, const std::string& fontFamily,
                                       float fontSize);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setColor(Color3 c) { color_ = c; }
  Color3 color() const { return color_; }
  const std::string& fontFamily() const { return fontFamily_; }
  float fontSize() const { return fontSize_; }
  // Bumped on every change of text or font, so a backend knows when to render the text again.
  unsigned revision() const { return revision_; }

  Size contentSize() const override;
  std::string kind() const override { return "label"; }
  std::string describe() const override { return text_; }
  void drawContent(Canvas& canvas, float opacity) const override;

 private:
  std::string text_;
  std::string fontFamily_;
  float fontSize_ = 12;
  Color3 color_;
  unsigned revision_ = 0;
};

}  // namespace engine
