// The intimacy level-up panel of the home screen: the character's name picture and the new
// level, over a burst of light. It opens with "Open", waits in "OpenLoop" and closes with
// "Close"; only a panel that has finished opening can be closed. Closing it runs the
// release checks: the shop items of the level, else the story check; the level-up talk
// plays at once when the shop dialog opened (and the chain goes on after its close).
#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/header/HeaderPorts.h"

namespace nk {

class CharaCommunication;
class LevelUpDisplay;

class EffTrustLevelUpAnim final : public IntimacyLevelUpPanelPort {
 public:
  static constexpr std::string_view kOpenLoop = "OpenLoop";

  // The panel's machine: Hidden, Open, OpenLoop, Close.
  static std::shared_ptr<const AnimatorController> PanelController();

  // Set in the scene.
  Ref<Animator> m_EFFTrustAnim;
  Ref<Text> m_trustLevelText;
  Ref<Button> m_CloseButton;
  Ref<Image> m_trustLevelImage;
  // Index character id - 1.
  std::vector<SpritePtr> m_nameSprite;
  Ref<LevelUpDisplay> levelUpDisplay;
  Ref<CharaCommunication> charaCommunication;
  // The panel's root, faded and scaled with the machine's state; the burst turns.
  Ref<CanvasGroup> panelGroup;
  Ref<GameObject> burst;

  bool m_isAnim = false;

  bool IsAnim() const override { return m_isAnim; }
  void StartAnim(int trustLevel, int character_id) override;
  void SetClose();

  std::string Describe() const override;

 protected:
  void Update() override;
};

}  // namespace nk
