/*
 * Rewrites a text's mesh so that its glyphs stand upright in vertical writing. Update watches the
 * label and marks the graphic dirty when its text changes; the rebuild that follows passes the
 * mesh through ModifyMesh.
 */
#include "ui/widgets/RotateText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text/Utf16.h"
#include "platform/core/GameObject.h"
#include "platform/text/Rounding.h"

namespace nk {
namespace {

bool Holds(const std::vector<char16_t>& list, char16_t c) { return std::find(list.begin(), list.end(), c) != list.end(); }

// The font size times a factor, in single precision, rounded half to even.
float Shift(int fontSize, float factor) {
  const float product = static_cast<float>(fontSize) * factor;
  // At font size 30 the factor 0.7 gives 21, and 0.35 gives 10.5, which goes to the even 10.
  return static_cast<float>(RoundHalfEven(product));
}

}  // namespace

void RotateText::ModifyMesh(VertexHelper& mesh) {
  if (!isActiveAndEnabled()) return;
  Text* label = textComponent.get();
  if (!label || label->text().empty() || mesh.currentVertCount() == 0) return;
  characters = Utf8ToUtf16(label->text());
  std::vector<UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  // cos 90° in single precision, as the turn is computed.
  const float k = std::cos(90.0f * std::numbers::pi_v<float> / 180.0f);
  const float punctuation = Shift(label->fontSize(), 0.7f);
  const float small = Shift(label->fontSize(), 0.35f);
  // Only as far as both the characters and the vertex groups go.
  const std::size_t groups = std::min(characters.size(), stream.size() / 6);
  for (std::size_t g = 0; g < groups; ++g) {
    const char16_t ch = characters[g];
    // Six vertices, two triangles, make up one glyph, and group g is paired with character g.
    UIVertex* group = &stream[g * 6];
    if (!Holds(NonRotatableCharacters, ch)) {
      // Vertices 0 and 3 are taken as opposite corners, so their midpoint is the glyph's centre.
      const Vec2 c = (group[0].position.xy() + group[3].position.xy()) / 2;
      for (int i = 0; i < 6; ++i) {
        const float x = group[i].position.x - c.x;
        const float y = group[i].position.y - c.y;
        // A counter-clockwise quarter turn with the sine taken as 1: the offset (1, 0) becomes (0,
        // 1), apart from the tiny k.
        group[i].position = Vec3(c.x + (x * k - y), c.y + (x + y * k), 0);
      }
    }
    // The two lists are tested separately, so a character in both gets both shifts.
    if (Holds(PuncuationMarkList, ch))
      for (int i = 0; i < 6; ++i) group[i].position = Vec3(group[i].position.x, group[i].position.y + punctuation, 0);
    if (Holds(SmallCharactersList, ch))
      for (int i = 0; i < 6; ++i) group[i].position = Vec3(group[i].position.x, group[i].position.y + small, 0);
  }
  // Without clearing, the turned glyphs would be added to the unturned ones.
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
}

void RotateText::Update() {
  Text* label = textComponent.get();
  if (!label || label->text().empty() || label->text() == text) return;
  text = label->text();
  if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace nk
