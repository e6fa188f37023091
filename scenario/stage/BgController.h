// The picture holder of a story background layer: two slots, each a full-size image, and
// the cross-fade from the picture in one to the new picture in the other. The first picture
// of a layer stands at full opacity at once; every later picture with a different id fades
// in over kFadeFrames frames while the old one fades out, and the old slot then goes. A
// picture whose id is the one shown changes nothing.
#pragma once

#include <array>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "scenario/stage/BgTone.h"

namespace nk {

class BgController final : public Component {
 public:
  static constexpr int kFadeFrames = 16;

  // The switch; resumes when the new picture stands alone.
  Task<void> Init(SpritePtr picture, int id);
  // Shows the current picture in tone; lasts until the next switch.
  void SetCommonMaterial(BgTone tone);
  // Fades the current picture out over kFadeFrames frames and forgets its id.
  Task<void> Clear();

  int currentId() const { return m_iBgId; }
  bool switching() const { return !m_isInit; }
  BgTone tone() const { return tone_; }
  // The picture of the current slot (before any tone); none when empty.
  const SpritePtr& current() const { return m_sprite[static_cast<std::size_t>(m_iImageListId)]; }
  Image* CurrentImage() const;
  float CurrentAlpha() const;
  int frameCounter() const { return m_iBgAnmCounter; }

 protected:
  void Update() override;

 private:
  GameObject& NewSlotObject(const SpritePtr& picture);

  std::array<Ref<GameObject>, 2> m_objBase;
  std::array<SpritePtr, 2> m_sprite;
  int m_iImageListId = 0;
  int m_iBgId = -1;
  bool m_isInit = true;
  int m_iBgAnmCounter = 0;
  // Counts switches, so a tone made for an earlier picture is dropped.
  std::uint64_t switches_ = 0;
  BgTone tone_ = BgTone::Normal;
};

}  // namespace nk
