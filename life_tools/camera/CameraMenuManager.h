// The camera screen's menu: it marks the camera screen busy, makes the companion in the
// worn costume (its own model, kept inside the camera area), and once the scene has come in
// turns multi-touch on for the pinch and plays the companion's greeting to the camera. The
// back control returns by a scene change; the help button opens the camera's help pages.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "characters/CameraCharaData.h"
#include "characters/CameraModelController.h"
#include "platform/core/Ref.h"
#include "ui/menu/Menu.h"

namespace nk {

class PhotoCamera;

class CameraMenuManager final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "CameraMenu";

  CameraCharaData poseData = CameraCharaData::Builtin();
  std::unique_ptr<CameraModelController> modelController;
  Ref<PhotoCamera> photoCamera;

  Task<void> InitializeAsync() override;
  void OnSceneChanged();
  // The help button: the camera's three help pages.
  void OnHelpButton();
  void LoadScene(const std::string& name);

 protected:
  void OnDestroy() override;
};

}  // namespace nk
