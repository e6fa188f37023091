/*
 * Shows the live camera as a screen background and keeps the button, the views and the playing
 * flag in step with it. The button and Init both run StartCamera, a task that waits for the
 * permission, picks the view by cameraViewNumber, opens the camera and fits the view to its
 * picture. arModePlay becomes true there only once the picture plays, and ARModeEnd acts only
 * while it is true. ReleaseCamera gives up the device alone, while CloseCamera also empties and
 * hides the views.
 */
#include "life_tools/camera/ARMode.h"

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/camera/CameraViewTransform.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"

namespace nk {

void ARMode::Start() {
  HideViews();
  arModePlay = false;
}

void ARMode::OnDestroy() { ARModeEnd(); }

void ARMode::SetView(int index, GameObject* view) {
  if (index < 0 || index >= static_cast<int>(cameraView.size())) return;
  cameraView[static_cast<std::size_t>(index)] = view;
  // A newly set view is hidden unless it has the number the open camera is showing in.
  if (view && !(webCam && cameraViewNumber == index)) view->SetActive(false);
}

void ARMode::HideViews() {
  for (const Ref<GameObject>& view : cameraView)
    if (view) view->SetActive(false);
}

void ARMode::OnClickARButton() {
  // Disabled before the task starts, so that a second press cannot start another one while the
  // permission is being asked for.
  if (ARButton) ARButton->SetInteractable(false);
  // The conditional chooses which flag is set: mainAR_Select for dressUpState 0, statusAR_Select
  // for any other value.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine()))
    (dressUpState != 0 ? user->statusAR_Select : user->mainAR_Select) = true;
  StartTask(StartCamera(), "camera start");
}

void ARMode::Init() {
  // Here the flag is a request to resume. Start clears it, so it has to be set after Start to have
  // an effect.
  if (!arModePlay) return;
  StartTask(StartCamera(), "camera start");
  if (ARButton) ARButton->SetInteractable(false);
}

Task<void> ARMode::StartCamera() {
  starting_ = true;
  // Clears starting_ when the task's frame ends, whichever co_return or exception ends it.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{starting_};
  Engine& e = engine();
  switch (co_await WebCamera::AskForCamera(e)) {
    case CameraAccess::Granted:
      break;
    case CameraAccess::Refused:
      if (ARButton) ARButton->SetInteractable(true);
      co_return;
    case CameraAccess::NoCamera:
      co_return;
  }
  const std::vector<CameraDevice>& devices = WebCamera::devices(e);
  if (devices.size() == 1) Log::Info("not found front camera");
  const bool known = cameraViewNumber >= 0 && cameraViewNumber < static_cast<int>(cameraView.size());
  GameObject* view = known ? cameraView[static_cast<std::size_t>(cameraViewNumber)].get() : nullptr;
  if (!view) {
    Log::Warning("ARMode: the screen has no camera view {}", cameraViewNumber);
    if (ARButton) ARButton->SetInteractable(true);
    co_return;
  }
  // A start while a camera is still open, for instance for the other view, gives up the old device
  // before opening one again.
  if (webCam) ReleaseCamera();
  view->SetActive(true);
  view->SetSiblingIndex(0);
  webCam = std::make_unique<WebCamera>(e, devices[0].name, width, height, fps);
  try {
    webCam->Play();
  } catch (const InvalidOperation& error) {
    // The camera cannot be opened: no picture, and the button offers it again.
    Log::Warning("ARMode: {}", error.what());
    // The view is already active at this point, so releasing the camera alone would leave it
    // showing without a picture.
    CloseCamera();
    if (ARButton) ARButton->SetInteractable(true);
    arModePlay = false;
    co_return;
  }
  if (RawImage* raw = view->GetComponent<RawImage>()) raw->SetTexture(webCam->texture());
  ApplyViewTransform(*view);
  arModePlay = true;
}

void ARMode::ApplyViewTransform(GameObject& view) {
  RectTransform* rect = RectTransform::Find(view);
  if (!rect || !webCam || !webCam->texture()) return;
  const RectTransform* parent = view.parent() ? RectTransform::Find(*view.parent()) : nullptr;
  const Vec2 parentSize = parent ? Vec2{parent->rect().width, parent->rect().height} : Vec2{1080, 1920};
  const CameraViewTransform t = CameraViewTransform::ForBackground(webCam->texture()->width(), webCam->texture()->height(),
                                                                   webCam->videoRotationAngle(), parentSize.y);
  // With both anchors on the centre, sizeDelta is the view's whole size and no longer a difference
  // from the stretched parent.
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = CameraViewTransform::EnvelopeSize(t.aspect, parentSize);
  view.transform().localRotationZ = t.rotationZ;
  view.transform().localScale = t.scale;
}

void ARMode::ARModeEnd() {
  if (!arModePlay) return;
  CloseCamera();
  if (ARButton) ARButton->SetInteractable(true);
  arModePlay = false;
}

void ARMode::ReleaseCamera() {
  if (!webCam) return;
  webCam->Stop();
  webCam->Close();
  webCam->Destroy();
  webCam.reset();
}

// Leaves arModePlay and the button alone, so when called by itself during play, a later Init
// starts the camera again.
void ARMode::CloseCamera() {
  ReleaseCamera();
  for (const Ref<GameObject>& view : cameraView) {
    if (!view) continue;
    if (RawImage* raw = view->GetComponent<RawImage>()) raw->SetTexture(nullptr);
    view->SetActive(false);
  }
}

}  // namespace nk
