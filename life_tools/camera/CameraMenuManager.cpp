/*
 * Sets up the camera screen around the companion. InitializeAsync builds the model controller and
 * loads the worn costume with the character's poses, limited to the area PhotoCamera reports;
 * photoCamera must be set by then, since the bounds are read once. OnSceneChanged relies on that
 * controller for the greeting, and OnDestroy tears it down.
 */
#include "life_tools/camera/CameraMenuManager.h"

#include "characters/MenuModelController.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/camera/PhotoCamera.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "ui/ParamDict.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

Task<void> CameraMenuManager::InitializeAsync() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isCameraActive = true;
  modelController = std::make_unique<CameraModelController>(engine());
  const UserStatusManager& status = UserStatusManager::Of(engine());
  const int id = status.character_id;
  // Character ids count from 1 and the pose list from 0, so id 1 reads entry 0. For an id outside
  // the list the controller exists but is given no model.
  if (id < 1 || id > static_cast<int>(poseData.data.size())) {
    Log::Warning("CameraMenuManager: no camera poses for character {}", id);
    co_return;
  }
  const Rect bounds = photoCamera ? photoCamera->GetCameraViewBounds() : Rect{};
  co_await modelController->CreateModel(MenuModelController::GetModelName(engine(), id, status.character_clothes),
                                        poseData.data[static_cast<std::size_t>(id - 1)], bounds);
}

void CameraMenuManager::OnSceneChanged() {
  InputSystem::Of(engine()).SetMultiTouch(MultiTouch::Enabled);
  // The controller is null until InitializeAsync has made it.
  if (modelController) modelController->PlayStartVoice();
}

void CameraMenuManager::OnHelpButton() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
    dialogs->Open<HelpDialog>({.key = "camera", .num = 3});
}

void CameraMenuManager::LoadScene(const std::string& name) {
  if (SceneTransition* transition = SceneTransition::InScene(engine())) transition->To(name);
}

void CameraMenuManager::OnDestroy() {
  // The model is destroyed through its controller before the controller itself goes.
  if (modelController) modelController->Destroy();
  modelController.reset();
}

}  // namespace nk
