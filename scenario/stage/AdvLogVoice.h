// The voice button of a backlog entry: a tap hands the entry's index to the backlog, which
// plays that entry's voice again.
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace nk {

class AdvLogVoice final : public Cloneable<AdvLogVoice> {
 public:
  int m_paramId = 0;

  void SetButtonCallback(std::function<void(int)> callback) { m_ActBtnCallback = std::move(callback); }
  const std::function<void(int)>& GetButtonCallback() const { return m_ActBtnCallback; }
  // Bound to the button's click.
  void OnPlayLogVoice() { PlayVoice(); }
  void PlayVoice() {
    if (m_ActBtnCallback) m_ActBtnCallback(m_paramId);
  }

 private:
  std::function<void(int)> m_ActBtnCallback;
};

}  // namespace nk
