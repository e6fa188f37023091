// A label: UTF-8 text in a font size and colour, laid out in its rectangle. Its mesh has
// one quad (six vertices) per UTF-16 code unit of the text, in text order, so a mesh
// modifier can find character i at vertices 6i to 6i + 5 (line breaks and the second half
// of a surrogate pair get an empty quad). The layout is a plain one: each code unit below
// U+0080 advances half the font size, every other one the full font size; lines break only
// at '\n', and lines are kLineHeightEm font sizes apart (times the line spacing): the text's
// block is one font size tall plus that for each further line.
#pragma once

#include <string>

#include "platform/canvas/Graphic.h"

namespace nk {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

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
  std::string font;

  // The UTF-16 code units the mesh has one quad each for, in order.
  std::u16string CodeUnits() const;
  // The laid-out size of the text at its font size, before any modifier.
  Vec2 PreferredSize() const;

  std::string Describe() const override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
};

}  // namespace nk
