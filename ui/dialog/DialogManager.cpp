/*
 * Animates a popup's window scale and filter darkness by counting frames. Open and Close set the
 * starting values and the status, Update moves one step a frame, and Finish sets the exact end
 * values. These change only the fields; Apply then puts them on the two objects that Awake looked
 * up by name, either of which may be absent.
 */
#include "ui/dialog/DialogManager.h"

#include "foundation/common/CommonWork.h"
#include "foundation/common/NCommon.h"
#include "platform/canvas/Image.h"

namespace nk {

void DialogManager::Awake() {
  m_FilterColor = Color(0, 0, 0, 0);
  m_WindowScale = Vec3(0, 0, 1);
  m_eStatus = DIALOG_STATUS::CLOSED;
  objFilter = gameObject().Find("Filter");
  objWindow = gameObject().Find("Base");
  CommonWork::SetMainCamera(gameObject());
  Apply();
  gameObject().SetActive(false);
}

void DialogManager::Open(int frames) {
  m_iActFrame = frames;
  m_iActCounter = 0;
  gameObject().SetActive(true);
  if (objWindow) objWindow->SetActive(true);
  // Update divides by the frame count, so an opening without frames must skip the animation.
  if (frames <= 0) {
    Finish(DIALOG_STATUS::OPENED, 1, m_filterAlpha);
    return;
  }
  m_WindowScale = Vec3(0, 0, 1);
  m_FilterColor.a = m_filterAnm ? 0 : m_filterAlpha;
  m_eStatus = DIALOG_STATUS::OPEN;
  Apply();
}

void DialogManager::Close(int frames, bool destroy) {
  m_iActFrame = frames;
  m_iActCounter = 0;
  m_isCloseDestroy = destroy;
  // No step curve has zero steps: a close without frames ends at once.
  if (frames <= 0) {
    Finish(DIALOG_STATUS::CLOSED, 0, 0);
    return;
  }
  m_WindowScale = Vec3(1, 1, 1);
  m_eStatus = DIALOG_STATUS::CLOSE;
  Apply();
}

void DialogManager::Update() {
  switch (m_eStatus) {
    case DIALOG_STATUS::OPEN: {
      const float scale = NCommon::CalcSlowdownComplemnt(1, m_iActCounter, m_iActFrame);
      m_WindowScale = Vec3(scale, scale, 1);
      // With the defaults each step adds 0.5 / 8 = 0.0625. The counter runs from 0 to 8, which
      // makes nine updates, but the ninth sum of 0.5625 is never shown because Finish sets 0.5
      // first.
      if (m_filterAnm) m_FilterColor.a += m_filterAlpha / static_cast<float>(m_iActFrame);
      if (m_iActCounter >= m_iActFrame) {
        Finish(DIALOG_STATUS::OPENED, 1, m_filterAlpha);
        return;
      }
      ++m_iActCounter;
      break;
    }
    case DIALOG_STATUS::CLOSE: {
      const float scale = 1 - NCommon::CalcAccelComplemnt(1, m_iActCounter, m_iActFrame);
      m_WindowScale = Vec3(scale, scale, 1);
      // Without m_filterAnm the filter keeps its darkness until Finish clears it.
      if (m_filterAnm) m_FilterColor.a -= m_filterAlpha / static_cast<float>(m_iActFrame);
      if (m_iActCounter >= m_iActFrame) {
        Finish(DIALOG_STATUS::CLOSED, 0, 0);
        return;
      }
      ++m_iActCounter;
      break;
    }
    case DIALOG_STATUS::OPENED:
    case DIALOG_STATUS::CLOSED:
      break;
  }
  Apply();
}

void DialogManager::Finish(DIALOG_STATUS status, float scale, float alpha) {
  m_eStatus = status;
  m_WindowScale = Vec3(scale, scale, 1);
  m_FilterColor.a = alpha;
  Apply();
  // Openings end here too, and m_isCloseDestroy may still be set by a close that a later Open
  // replaced, so the status must be checked as well.
  if (status == DIALOG_STATUS::CLOSED && m_isCloseDestroy) gameObject().Destroy();
}

void DialogManager::Apply() {
  if (objFilter)
    if (auto* image = objFilter->GetComponent<Image>()) image->SetColor(m_FilterColor);
  if (objWindow) objWindow->transform().localScale = m_WindowScale;
}

}  // namespace nk
