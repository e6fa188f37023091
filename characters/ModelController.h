// The companions of a story: five model slots on the story stage, each model drawn by a
// camera of its own into a texture of its own and shown on a screen image of its own, so
// that the images are placed, faded, moved and stacked apart. The story interpreter drives
// it, one call per model command; the home model is a different controller and is never
// touched here.
//
// Slots are 0 to 4 (a script's layer minus 1); a slot outside them is ignored with a log
// line. The tasks wait, frame by frame, while the slot's model is still loading, so a
// script may fade or move a model whose creation has not ended; a model that cannot be had
// leaves its slot empty (logged) and the tasks waiting on it act on the image alone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class ObjectTemplate;

class ModelController final : public Component {
 public:
  static constexpr int MODEL_MAX_NUM = 5;
  // The slot images: squares this many units a side, anchored at the middle of the parent's
  // lower edge with the pivot at their centre, so a slot's y is the height of its centre.
  static constexpr float kImageSide = 1400;
  static constexpr float kFirstTransY = 60;

  enum class SlotState { Empty, Loading, Present };

  float transY = kFirstTransY;
  int renderSize = 2048;
  float opacity = 0;

  // (0, y) of a new image by character ("01" .. "05"; any other 0).
  static Vec2 SetImagePos(const std::string& chara);

  // Creates the model of the slot: costume "02" from the built-in resources, any other
  // from the content catalog. A sixth creation since the stage began (or was last cleared)
  // is refused with a log line: the stage has five textures and cameras.
  Task<void> CreateModel(int modelNumber, std::string modelName);
  void ModelPosSet(float posX, int modelNumber);
  Task<void> ModelFadeInTask(float speed, int modelNumber);
  Task<void> ModelFadeOutTask(float speed, int modelNumber);
  Task<void> MovingModelTask(float speed, float movePoint, int direction, int modelNumber);
  Task<void> MovingFadeInTask(float moveSpeed, float fadeSpeed, float movePoint, int direction, int modelNumber);
  Task<void> MovingFadeOutTask(float speed, int direction, int modelNumber);
  void DisplayOrder(int modelNumber);
  void ModelSetDisplay(int modelNumber);
  void ModelSetHide(int modelNumber);
  void MotionChange(int modelNumber, int motionNumber);
  Task<void> ModelExpressionChange(int modelNumber, int expressionNumber);
  // The slot's mouth follows the next voice that plays; every other slot's mouth closes.
  Task<void> SetLipSync(int modelNumber);
  void SetAnimationLoop(int loop, int modelNumber);
  void SetEndMotion(int end, int modelNumber);
  void SetSplitVoicePlay(int flag, int modelNumber);
  void StartEndMotion(int modelNumber);
  void SetSplitEndMotion(int modelNumber);
  void SetCheekParameter(int modelNumber, int fade);
  // Clears every slot: models, cameras and textures go, the images turn transparent.
  void ModelDestroy();

  // The single steps; each answers true once done.
  bool ModelFadeIn(float speed, int modelNumber);
  bool ModelFadeOut(float speed, int modelNumber);
  bool MovingModel(float speed, float movePoint, int direction, int modelNumber);
  bool MovingFadeIn(float moveSpeed, float fadeSpeed, float movePoint, int direction, int modelNumber);
  bool MovingFadeOut(float speed, int direction, int modelNumber);

  // Starts one of the tasks above as a task of this controller.
  void Run(Task<void> task, const char* label) { StartTask(std::move(task), label); }

  // For the stage, drivers and tests.
  static bool IsSlot(int modelNumber) { return modelNumber >= 0 && modelNumber < MODEL_MAX_NUM; }
  SlotState State(int modelNumber) const;
  GameObject* Model(int modelNumber) const;
  GameObject* Image(int modelNumber) const;
  RawImage* SlotImage(int modelNumber) const;
  // Models created since the stage began or was last cleared.
  int modelCount() const { return modelCount_; }
  // The creation (1-based) whose texture and camera the slot shows; 0 for none.
  int CreationOf(int modelNumber) const;
  std::string Describe() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Slot {
    Ref<GameObject> model;
    Ref<GameObject> image;
    Ref<RawImage> raw;
    SlotState state = SlotState::Empty;
    int creation = 0;
    // Grows with each clear, so a creation that a clear overtook drops what it loaded.
    std::uint64_t generation = 0;
  };
  // Waits while the slot's model is loading; false when the controller went meanwhile.
  Task<bool> WaitForSlot(int modelNumber);
  bool Checked(int modelNumber, const char* what) const;
  template <class T>
  T* OnModel(int modelNumber) const;
  void Release(int creationIndex);
  void BuildImages();

  std::array<Slot, MODEL_MAX_NUM> slots_;
  std::array<RenderTexturePtr, MODEL_MAX_NUM> renderTex_;
  std::array<Ref<GameObject>, MODEL_MAX_NUM> modelCam_;
  int modelCount_ = 0;
  bool fadeEnd_ = false;
  bool moveEnd_ = false;
  bool built_ = false;
};

}  // namespace nk
