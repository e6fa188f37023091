// The intimacy level-up panel of the home screen. Until its pictures and releases come with
// the characters' level-up, a new level shows nothing: the panel's chain ends at once,
// clearing the level-up flag the header set.
#pragma once

#include "ui/header/HeaderPorts.h"

namespace nk {

class EffTrustLevelUpAnim final : public IntimacyLevelUpPanelPort {
 public:
  // True from StartAnim until the user closes the panel.
  bool m_isAnim = false;

  bool IsAnim() const override { return m_isAnim; }
  void StartAnim(int trustLevel, int character_id) override;
};

}  // namespace nk
