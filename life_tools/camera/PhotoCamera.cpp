/*
 * Runs the photo screen's camera from permission to finished picture. CameraTask opens the first
 * device, and PlayAndShow, shared with the camera switch, plays it and fits the view. Capture
 * hides the controls, waits for the screen's picture, restores them, starts the flash and passes
 * the picture to OnCaptured. Update fades the flash for as long as flashFlag is set. webCam is
 * null before the start and after a failed play, and the other methods check for that.
 */
#include "life_tools/camera/PhotoCamera.h"

#include "life_tools/camera/CameraViewTransform.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScreenCapture.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

// Sets a flag for the life of a task's frame.
struct Running {
  bool& flag;
  explicit Running(bool& f) : flag(f) { flag = true; }
  ~Running() { flag = false; }
};

}  // namespace

void PhotoCamera::Start() {
  StartTask(CameraTask(), "photo camera");
  // With a single camera there is nothing to switch to, so the change button is hidden.
  if (WebCamera::devices(engine()).size() <= 1) {
    Log::Info("not found front camera");
    if (GameObject* button = cameraChangeButtonObject.get()) button->SetActive(false);
  }
}

void PhotoCamera::OnDestroy() { ReleaseCamera(); }

void PhotoCamera::ReleaseCamera() {
  if (!webCam) return;
  webCam->Stop();
  webCam->Close();
  webCam->Destroy();
  webCam.reset();
}

Task<void> PhotoCamera::CameraTask() {
  Running running(starting_);
  Engine& e = engine();
  // Without the permission or a camera the screen shows no picture.
  if (co_await WebCamera::AskForCamera(e) != CameraAccess::Granted) co_return;
  const std::vector<CameraDevice>& devices = WebCamera::devices(e);
  webCam = std::make_unique<WebCamera>(e, devices[0].name, width, height, fps);
  if (Image* flash = flashImage.get()) flash->SetColor(Color(1, 1, 1, 0));
  // The flash starts transparent and idle, so Update leaves it alone until a capture.
  flashFlag = false;
  PlayAndShow();
}

bool PhotoCamera::PlayAndShow() {
  GameObject* view = cameraView.get();
  try {
    webCam->Play();
  } catch (const InvalidOperation& error) {
    // No picture: the screen stays without one, as without a camera.
    Log::Warning("PhotoCamera: {}", error.what());
    // This leaves webCam null, which also makes later presses of the change button do nothing.
    ReleaseCamera();
    if (view) view->SetActive(false);
    return false;
  }
  if (view) {
    view->SetActive(true);
    if (RawImage* raw = view->GetComponent<RawImage>()) raw->SetTexture(webCam->texture());
  }
  // Done after each successful play, because size, rotation and mirroring can differ between
  // cameras.
  ApplyViewTransform();
  return true;
}

void PhotoCamera::ApplyViewTransform() {
  GameObject* view = cameraView.get();
  if (!view || !webCam || !webCam->texture()) return;
  const CameraViewTransform t = CameraViewTransform::ForPhoto(webCam->texture()->width(), webCam->texture()->height(),
                                                              webCam->videoRotationAngle(), cameraIndex);
  // Three levels share the work: the view carries size and scale, its parent the rotation, and its
  // grandparent is the area to fill. The scale therefore applies before the turn, and the area
  // itself stays unturned.
  GameObject* turn = view->parent();
  const RectTransform* area = turn && turn->parent() ? RectTransform::Find(*turn->parent()) : nullptr;
  const Vec2 areaSize = area ? Vec2{area->rect().width, area->rect().height} : Vec2{1080, 1920};
  if (RectTransform* rect = RectTransform::Find(*view)) {
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = CameraViewTransform::EnvelopeSize(t.aspect, areaSize);
  }
  if (turn) turn->transform().localRotationZ = t.rotationZ;
  view->transform().localScale = t.scale;
}

void PhotoCamera::OnButtonChangeCamera() {
  const std::vector<CameraDevice>& devices = WebCamera::devices(engine());
  if (devices.size() < 2) {
    if (GameObject* button = cameraChangeButtonObject.get()) button->SetActive(false);
    return;
  }
  if (!webCam) return;
  // The running device is stopped and closed before the name changes, then opened under the new
  // name. The same WebCamera object is kept, and 1 - cameraIndex alternates between 0 and 1.
  webCam->Stop();
  webCam->Close();
  cameraIndex = 1 - cameraIndex;
  webCam->SetDeviceName(devices[static_cast<std::size_t>(cameraIndex)].name);
  webCam->Open();
  PlayAndShow();
}

Rect PhotoCamera::GetCameraViewBounds() const {
  const GameObject* view = cameraView.get();
  const GameObject* turn = view ? view->parent() : nullptr;
  const RectTransform* area = turn && turn->parent() ? RectTransform::Find(*turn->parent()) : nullptr;
  const Camera* camera = Camera::Main(engine());
  // Without the area or a main camera the result is an empty rectangle.
  if (!area || !camera) return {};
  const Rect screen = area->ScreenRect();
  const Vec2 screenSize = Screen::Of(engine()).size();
  // Two opposite corners of the area on the screen are carried into the world, and only their x
  // and y are used.
  const Vec3 lo = camera->ScreenToWorldPoint(screen.min(), screenSize);
  const Vec3 hi = camera->ScreenToWorldPoint(screen.max(), screenSize);
  return Rect::MinMax(lo.xy(), hi.xy());
}

void PhotoCamera::OnPhotoButton() {
  // Presses during a running capture are dropped, so the alphas saved by one capture are never the
  // zeros set by another.
  if (capturing_) return;
  StartTask(Capture(), "photo capture");
  WebCamera::PlayShutterSound(engine());
}

Task<void> PhotoCamera::Capture() {
  Running running(capturing_);
  // The controls leave this frame's picture; the camera picture and the companion stay.
  std::vector<std::pair<Ref<CanvasGroup>, float>> hidden;
  for (const Ref<GameObject>& object : captureHidden) {
    if (!object) continue;
    CanvasGroup* group = object->GetComponent<CanvasGroup>();
    // Alpha is used rather than deactivation, so the controls stay active while unseen. A group
    // added here remains on the object for later captures.
    if (!group) group = &object->AddComponent<CanvasGroup>();
    hidden.emplace_back(group, group->alpha());
    group->SetAlpha(0);
  }
  Completion<Bitmap> frame = ScreenCapture::Of(engine()).Request();
  // Waits frame by frame, at most 30 frames. If the picture has not come by then, an empty bitmap
  // stands for the failure and the controls still come back.
  for (int waited = 0; !frame.ready() && waited < kCaptureFrames; ++waited) co_await NextFrame();
  Bitmap picture = frame.ready() ? co_await frame : Bitmap();
  // The references are checked again, since a control may have been destroyed during the wait.
  for (auto& [group, alpha] : hidden)
    if (group) group->SetAlpha(alpha);
  // The flash turns white only after the wait for the picture, so it does not whiten the photo.
  if (Image* flash = flashImage.get()) flash->SetColor(Color(1, 1, 1, 1));
  flashFlag = true;
  if (picture.empty()) {
    Log::Error("PhotoCamera: the screen could not be captured");
    co_return;
  }
  // Listeners run inside the task, so capturing_ stays true until they have returned.
  OnCaptured.Invoke(picture);
}

void PhotoCamera::Update() {
  if (!flashFlag) return;
  Image* flash = flashImage.get();
  if (!flash) {
    flashFlag = false;
    return;
  }
  // Toward fully transparent, by the frame time each frame; an alpha too small to show ends it.
  const Color c = flash->color();
  const float t = engine().time().deltaTime;
  // Each channel loses the fraction t of what is left, so the fade slows down and would not reach
  // zero by itself. At 60 frames a second, alpha falls from 1 to below 1/255 after about 330
  // frames, some 5.5 seconds, and the cut-off below then ends it.
  Color faded(c.r - c.r * t, c.g - c.g * t, c.b - c.b * t, c.a - c.a * t);
  if (faded.a < kFlashEnd) faded.a = 0;
  flash->SetColor(faded);
  if (faded.a <= 0) flashFlag = false;
}

}  // namespace nk
