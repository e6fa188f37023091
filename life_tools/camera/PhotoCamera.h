// The camera screen's live picture and its shutter: it opens the first camera of the device
// list (after the permission), shows its picture upright in the view, switches between the
// first two cameras, and captures. A capture is the screen as drawn with the controls
// hidden for that frame: the camera picture with the companion over it; then the flash
// fades from white and OnCaptured hands the picture on.
#pragma once

#include <memory>

#include "life_tools/camera/WebCamera.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class PhotoCamera final : public Component {
 public:
  // Frames a capture waits for the screen's picture before it gives up.
  static constexpr int kCaptureFrames = 30;
  // The flash's alpha below which it no longer shows (one step of an 8-bit channel).
  static constexpr float kFlashEnd = 1.0f / 255;

  int width = 1080, height = 1920, fps = 30;
  std::unique_ptr<WebCamera> webCam;
  Event<const Bitmap&> OnCaptured;
  Ref<Image> flashImage;
  bool flashFlag = false;
  int cameraIndex = 0;
  Ref<GameObject> cameraChangeButtonObject;
  // A raw image under a parent that turns it, under the area it fills.
  Ref<GameObject> cameraView;
  // What the photo leaves out: the controls over the picture.
  std::vector<Ref<GameObject>> captureHidden;

  void OnPhotoButton();
  void OnButtonChangeCamera();
  // The area the view fills (its grandparent's rectangle) in the main camera's world.
  Rect GetCameraViewBounds() const;
  // The camera task's run and a capture's, for tests and the driver to wait on.
  bool starting() const { return starting_; }
  bool capturing() const { return capturing_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Task<void> CameraTask();
  Task<void> Capture();
  // Plays the open camera and shows its picture; false (the view hidden) when it cannot.
  bool PlayAndShow();
  void ApplyViewTransform();
  void ReleaseCamera();
  bool starting_ = false;
  bool capturing_ = false;
};

}  // namespace nk
