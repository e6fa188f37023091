/*
 * Drives the level-up panel through the animator's states: StartAnim fills in the picture and
 * level and sets the Open trigger, SetClose sets Close and passes the level to the release checks.
 * Update keeps no clock of its own; it derives opacity, scale and visibility from the animator's
 * current state. The level is held in the panel's text, and SetClose parses it back from there.
 * m_isAnim falls as soon as SetClose is accepted, so it is already false while the panel fades
 * out.
 */
#include "characters/EffTrustLevelUpAnim.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "characters/CharaCommunication.h"
#include "characters/LevelUpDisplay.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/IntParse.h"

namespace nk {

std::shared_ptr<const AnimatorController> EffTrustLevelUpAnim::PanelController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->defaultState = "Hidden";
  controller->parameters = {{"Open", AnimatorParameterType::Trigger, 0}, {"Close", AnimatorParameterType::Trigger, 0}};
  controller->states = {{"Hidden", 1, true, 1, {}, {}},
                        {"Open", 0.6f, false, 1, {}, {}},
                        {std::string(kOpenLoop), 2, true, 1, {}, {}},
                        {"Close", 0.3f, false, 1, {}, {}}};
  // Close leads out of OpenLoop alone, which is why SetClose tests for that state first. The two
  // entries without conditions need no trigger: Open passes on to OpenLoop and Close to Hidden.
  controller->transitions = {
      {"*", "Open", {{"Open", AnimatorConditionMode::If, 0}}, std::nullopt, true},
      {"Open", std::string(kOpenLoop), {}, 1.0f, false},
      {std::string(kOpenLoop), "Close", {{"Close", AnimatorConditionMode::If, 0}}, std::nullopt, false},
      {"Close", "Hidden", {}, 1.0f, false},
  };
  controller->Validate();
  return controller;
}

void EffTrustLevelUpAnim::StartAnim(int trustLevel, int character_id) {
  Log::Info("EffTrustLevelUpAnim: intimacy level {} of character {}", trustLevel, character_id);
  m_isAnim = true;
  const int index = character_id - 1;
  // Ids start at 1, so id 3 takes sprite 2. An id outside the list leaves the previous picture in
  // place.
  if (m_trustLevelImage && index >= 0 && index < static_cast<int>(m_nameSprite.size()))
    m_trustLevelImage->SetSprite(m_nameSprite[static_cast<std::size_t>(index)]);
  if (m_trustLevelText) m_trustLevelText->SetText(std::to_string(trustLevel));
  if (panelGroup) panelGroup->gameObject().SetActive(true);
  if (m_EFFTrustAnim) m_EFFTrustAnim->SetTrigger("Open");
}

void EffTrustLevelUpAnim::SetClose() {
  if (!m_EFFTrustAnim || !m_EFFTrustAnim->GetCurrentAnimatorStateInfo(0).IsName(kOpenLoop)) return;
  m_isAnim = false;
  m_EFFTrustAnim->SetTrigger("Close");
  const std::optional<int> level = m_trustLevelText ? ParseInt32(m_trustLevelText->text()) : std::nullopt;
  if (!level) {
    Log::Error("EffTrustLevelUpAnim: the panel shows no level; the level-up ends");
    if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isIntimacyUpAnim = false;
    return;
  }
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (levelUpDisplay && levelUpDisplay->ShopReleaseIntimacy(*level)) {
    if (user) user->isIntimacyUpAnim = false;
  } else if (levelUpDisplay) {
    levelUpDisplay->StartScenarioRelease(*level);
  } else if (user) {
    user->isIntimacyUpAnim = false;
  }
  // The flag is down when the shop dialog opened or there is no levelUpDisplay. While a story
  // check is pending it stays up, and the talk is left to that path.
  if (user && !user->isIntimacyUpAnim && charaCommunication) charaCommunication->IntimacyLevelUpVoice(*level);
}

void EffTrustLevelUpAnim::Update() {
  if (!m_EFFTrustAnim || !panelGroup) return;
  const AnimatorStateInfo state = m_EFFTrustAnim->GetCurrentAnimatorStateInfo(0);
  const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
  float alpha = 0;
  float scale = 1;
  if (state.IsName("Open")) {
    // A little overshoot, then it settles.
    alpha = std::min(1.0f, t * 2.5f);
    // The sine peaks near t = 0.71 with a scale of about 1.1 and ends near 1.004, so the change to
    // OpenLoop's scale of 1 shows no jump.
    scale = 0.6f + 0.5f * std::sin(t * 2.2f);
  } else if (state.IsName(kOpenLoop)) {
    alpha = 1;
    scale = 1;
  } else if (state.IsName("Close")) {
    alpha = 1 - t;
    scale = 1 + 0.15f * t;
  }
  panelGroup->SetAlpha(alpha);
  // At alpha 0 the panel must not take the taps meant for what lies beneath it.
  panelGroup->blocksRaycasts = alpha > 0;
  panelGroup->gameObject().transform().localScale = {scale, scale, 1};
  if (burst) burst->transform().localRotationZ -= 0.4f;
  // The animator can still report Hidden just after StartAnim; m_isAnim keeps the panel from being
  // switched off before it opens.
  if (state.IsName("Hidden") && !m_isAnim && panelGroup->gameObject().activeSelf())
    panelGroup->gameObject().SetActive(false);
}

std::string EffTrustLevelUpAnim::Describe() const {
  const std::string state = m_EFFTrustAnim ? m_EFFTrustAnim->GetCurrentAnimatorStateInfo(0).name : std::string("none");
  return fmt::format("{} {} level {}", m_isAnim ? "showing" : "closed", state,
                     m_trustLevelText ? m_trustLevelText->text() : std::string());
}

}  // namespace nk
