// Vertical writing for a UI text: a mesh modifier that turns each glyph a quarter turn
// about its own centre (except the characters not to be turned) and moves listed
// punctuation and small characters along the text's y axis by a fraction of the font size.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/MeshModifier.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class RotateText final : public Cloneable<RotateText>, public MeshModifier {
 public:
  std::vector<char16_t> NonRotatableCharacters;
  std::vector<char16_t> PuncuationMarkList;
  std::vector<char16_t> SmallCharactersList;
  int ShiftChar = 0;  // not read
  Ref<Text> textComponent;
  std::string text;
  std::u16string characters;

  void ModifyMesh(VertexHelper& mesh) override;
  void RemapReferences(const CloneMap& map) override { map.Remap(textComponent); }

 protected:
  void Update() override;
};

}  // namespace nk
