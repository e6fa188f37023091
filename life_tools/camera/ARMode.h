// The camera picture behind the home model, in place of a background picture (background 0):
// one object of the home scene, serving the home (view 0) and the shop (view 1). This
// machine has no camera device yet: a start finds none, says so in the log, and leaves the
// views hidden and AR off.
#pragma once

#include <array>

#include "platform/canvas/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/home/HomeScreenPorts.h"

namespace nk {

class ARMode final : public CameraBackgroundPort {
 public:
  int width = 1080, height = 1920, fps = 30;
  // Index 0 the home's view, 1 the shop's.
  std::array<Ref<GameObject>, 2> cameraView;
  Ref<Button> ARButton;
  // The shop's costume set being dressed (0 main, 1 status); the shop sets it.
  int dressUpState = 0;
  int cameraViewNumber = 0;
  bool arModePlay = false;

  void SetCameraViewNumber(int view) override { cameraViewNumber = view; }
  bool ARModePlay() const override { return arModePlay; }
  void OnClickARButton() override;
  // Starts the camera again when AR is on (after a suspension).
  void Init();
  void ARModeEnd() override;
  void CloseCamera() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Task<void> StartCamera();
  void HideViews();
};

}  // namespace nk
