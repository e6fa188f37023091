// A label: UTF-8 text in a font size and colour, laid out in its rectangle by the engine's
// typesetter (the proportional Japanese face unless font names another family, lines
// wrapped inside the rectangle, aligned, cut or let overflow vertically as set). Its mesh has
// one quad (six vertices) per UTF-16 code unit of the text, in text order, so a mesh
// modifier can find character i at vertices 6i to 6i + 5: the quad is the character's
// advance box, one font size tall (line breaks and the second half of a surrogate pair get
// a quad without width, the characters of lines cut off one collapsed to a point). Lines
// are kLineHeightEm font sizes apart (times the line spacing): the text's block is one font
// size tall plus that for each further line.
#pragma once

#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Typesetter.h"

namespace nk {

class Text : public Cloneable<Text, Graphic> {
 public:
  // The distance of lines in font sizes, near what a Japanese face's ascent, descent and gap
  // give, so that lines do not touch.
  static constexpr float kLineHeightEm = 1.3f;

  const std::string& text() const { return text_; }
  // Setting the text it already shows changes nothing and asks for no rebuild.
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // The font family; "" is the proportional Japanese face (FontLocator::kDefaultFamily).
  const std::string& font() const { return font_; }
  void SetFont(std::string family);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  // A message's wrapping: by phrases, in balanced lines (TextStyle::phrases).
  bool phrases() const { return phrases_; }
  void SetPhrases(bool phrases);

  // The UTF-16 code units the mesh has one quad each for, in order.
  std::u16string CodeUnits() const;
  // The laid-out size of the text in its rectangle at its font size, before any modifier.
  Vec2 PreferredSize();
  // The whole layout behind PreferredSize: the size and the line count.
  TextLayout PreferredLayout();

  std::string Describe() const override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  TextStyle Style() const;

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  std::string font_;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Overflow;
  bool phrases_ = false;
};

}  // namespace nk
