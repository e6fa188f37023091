// The companion of the camera screen, a model of its own (not the home's): made from the
// built-in models first, then the catalog; scaled 4 and kept inside the visible camera area,
// moved by drags on it and scaled by pinches (or the mouse wheel) between 0.5 and 7.5; each
// tap steps it to the next pose with the posing voice and lip sync. One per opening of the
// camera screen.
#pragma once

#include <string>

#include "characters/CameraCharaData.h"
#include "platform/canvas/Rect.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/TaskScheduler.h"

namespace nk {

class GameObject;
class InputModel;
class InputPinchDisplay;

class CameraModelController {
 public:
  static constexpr float DefaultScale = 4.0f;
  static constexpr float MinScale = 0.5f;
  static constexpr float MaxScale = 7.5f;

  explicit CameraModelController(Engine& engine) : engine_(engine) {}
  ~CameraModelController() { Destroy(); }
  CameraModelController(const CameraModelController&) = delete;
  CameraModelController& operator=(const CameraModelController&) = delete;

  // Makes the model once; cameraBounds is the visible camera area in world space. A model
  // that cannot be had leaves none (logged).
  Task<void> CreateModel(std::string modelName, CameraPersonalData personalData, Rect cameraBounds);
  void PlayStartVoice();
  void Destroy();

  // The input's handlers.
  void OnChangePose();
  void MovePosition(Vec3 moveVector);
  void OnPinchDisplay(float t);

  // The world position out of pos at which the model stays in the camera area: its lower edge
  // no higher than the area's, its centre no lower, and inside the area across.
  Vec3 PositionCorrection(Vec3 pos) const;
  // The model's touchable area in model space: the drawables that take taps, and the origin.
  Rect CreateModelBounds() const;

  GameObject* model() const { return model_.get(); }
  const Rect& modelBounds() const { return modelBounds_; }
  const Rect& cameraBounds() const { return cameraBounds_; }
  // The pose shown (an index into the poses); -1 before the first.
  int poseIndex() const { return poseIndex_; }
  int cheekParam() const { return cheekParam_; }
  // The visible camera area, when it changes after the model was made.
  void SetCameraBounds(Rect bounds) { cameraBounds_ = bounds; }
  // For tests: a box in model space in place of the drawables'.
  void SetModelBounds(Rect bounds) { modelBounds_ = bounds; }

 private:
  void ChangePose();
  void SetLipSync(const std::string& voice);
  Task<void> LipSync(std::string voice);

  Engine& engine_;
  Ref<GameObject> model_;
  Ref<InputModel> input_;
  Ref<InputPinchDisplay> pinch_;
  Rect modelBounds_;
  Rect cameraBounds_;
  CameraPersonalData personalData_;
  int poseIndex_ = -1;
  TaskHandle lipSync_;
  int cheekParam_ = 0;
};

}  // namespace nk
