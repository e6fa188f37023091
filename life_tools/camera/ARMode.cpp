#include "life_tools/camera/ARMode.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"

namespace nk {

void ARMode::Start() {
  HideViews();
  arModePlay = false;
}

void ARMode::OnDestroy() { ARModeEnd(); }

void ARMode::HideViews() {
  for (const Ref<GameObject>& view : cameraView)
    if (view) view->SetActive(false);
}

void ARMode::OnClickARButton() {
  if (ARButton) ARButton->SetInteractable(false);
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine()))
    (dressUpState != 0 ? user->statusAR_Select : user->mainAR_Select) = true;
  StartTask(StartCamera(), "camera start");
}

void ARMode::Init() {
  if (!arModePlay) return;
  StartTask(StartCamera(), "camera start");
  if (ARButton) ARButton->SetInteractable(false);
}

Task<void> ARMode::StartCamera() {
  // No camera device is known to this build: the start ends as on a phone without one.
  Log::Info("カメラがありません");
  co_return;
}

void ARMode::ARModeEnd() {
  if (!arModePlay) return;
  CloseCamera();
  if (ARButton) ARButton->SetInteractable(true);
  arModePlay = false;
}

void ARMode::CloseCamera() { HideViews(); }

}  // namespace nk
