// The camera picture behind the companion, in place of a background picture (background 0):
// one object of the home scene, serving the home (view 0) and the shop (view 1). Starting
// asks for the camera permission, opens the first camera of the device list and shows its
// picture in the selected view, drawn behind the view's siblings; a refused permission
// makes the AR button usable again, a device without cameras leaves it disabled, and a
// camera that cannot play hides the view, enables the button and leaves AR off.
#pragma once

#include <array>
#include <memory>

#include "life_tools/camera/WebCamera.h"
#include "platform/canvas/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/home/HomeScreenPorts.h"

namespace nk {

class ARMode final : public CameraBackgroundPort {
 public:
  int width = 1080, height = 1920, fps = 30;
  std::unique_ptr<WebCamera> webCam;
  // Index 0 the home's view, 1 the shop's: raw images, each stretched over its parent.
  std::array<Ref<GameObject>, 2> cameraView;
  Ref<Button> ARButton;
  // The shop's costume set being dressed (0 main, 1 status); the shop sets it.
  int dressUpState = 0;
  int cameraViewNumber = 0;
  bool arModePlay = false;

  void SetCameraViewNumber(int view) override { cameraViewNumber = view; }
  bool ARModePlay() const override { return arModePlay; }
  void SetARModePlay(bool play) override { arModePlay = play; }
  void SetView(int index, GameObject* view) override;
  void SetARButton(Button* button) override { ARButton = button; }
  void SetDressUpState(int state) override { dressUpState = state; }
  void OnClickARButton() override;
  void Init() override;
  void ARModeEnd() override;
  void CloseCamera() override;

  // The camera task's run, for the tests to await.
  bool starting() const { return starting_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Task<void> StartCamera();
  void ApplyViewTransform(GameObject& view);
  void HideViews();
  // Stops, closes and destroys the open camera, if any.
  void ReleaseCamera();
  bool starting_ = false;
};

}  // namespace nk
