// The older popup base, animated by frame counts instead of time: the window ("Base")
// grows from nothing while the optional filter ("Filter") darkens, and the reverse on
// close, one step a frame with the integer step curves. A popup that carries a canvas is
// drawn by the scene's main camera. No screen of the app opens one.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace nk {

class DialogManager : public Component {
 public:
  static constexpr int DEFAULT_OPEN_FRAME = 8;
  enum class DIALOG_STATUS { OPEN = 0, OPENED = 1, CLOSE = 2, CLOSED = 3 };

  DIALOG_STATUS m_eStatus = DIALOG_STATUS::CLOSED;
  Vec3 m_WindowScale{0, 0, 1};
  Color m_FilterColor{0, 0, 0, 0};
  int m_iActFrame = 0;
  int m_iActCounter = 0;
  Ref<GameObject> objFilter;
  Ref<GameObject> objWindow;
  float m_filterAlpha = 0.5f;
  // The filter fades with the window; otherwise it is dark for the whole opening.
  bool m_filterAnm = true;
  bool m_isCloseDestroy = false;

  // Over frames frames; 0 (or less) opens at once.
  void Open(int frames = DEFAULT_OPEN_FRAME);
  // Over frames frames; 0 (or less) closes at once. With destroy, the object goes at the end.
  void Close(int frames = DEFAULT_OPEN_FRAME, bool destroy = false);
  bool IsOpen() const { return m_eStatus == DIALOG_STATUS::OPENED; }
  bool IsClose() const { return m_eStatus == DIALOG_STATUS::CLOSED; }
  void SetFilterAlpha(float alpha, bool animate) {
    m_filterAlpha = alpha;
    m_filterAnm = animate;
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply();
  void Finish(DIALOG_STATUS status, float scale, float alpha);
};

}  // namespace nk
