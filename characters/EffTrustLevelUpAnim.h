// The intimacy level-up panel of the home screen. Until its pictures and releases come with
// the characters' level-up, a new level shows nothing: the panel's chain ends at once, as
// the real one ends, by clearing the level-up flag the header set and letting the companion
// say its level-up talk.
#pragma once

#include "platform/core/Ref.h"
#include "ui/header/HeaderPorts.h"

namespace nk {

class CharaCommunication;

class EffTrustLevelUpAnim final : public IntimacyLevelUpPanelPort {
 public:
  // The home talk that speaks at the chain's end; without it the chain ends in silence.
  Ref<CharaCommunication> charaCommunication;
  // True from StartAnim until the user closes the panel.
  bool m_isAnim = false;

  bool IsAnim() const override { return m_isAnim; }
  void StartAnim(int trustLevel, int character_id) override;
};

}  // namespace nk
