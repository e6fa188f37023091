// The one character model the user sees outside stories: the companion in its costume,
// drawn by a camera of its own into a square texture from the engine's pool and shown on a
// screen image that the screens place at the eight MovePoints. Motions, expressions, lip
// sync, the cheek and the accessories go through it to the model's components, and do
// nothing while there is no model. A tap on the model (when no dialog is in front) hands
// the tag of the part hit to whoever listens (the home talk). It lives on the home scene's
// object "ModelController", under its canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "characters/model/HomeModelImage.h"
#include "foundation/scene/Singleton.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/tween/Ease.h"
#include "ui/navigation/MenuCompanion.h"
#include "ui/navigation/MovePoint.h"

namespace nk {

class Camera;
class GameObject;
class ModelHit;
class ModelExpressionController;
class ObjectTemplate;
class RawImage;

class MenuModelController final : public Singleton<MenuModelController, MenuCompanion>, public HomeModelImage {
 public:
  static constexpr const char* kImageTemplate = "Prefabs/Character/CharRawImage";
  // The image template: a square this many screen units a side, anchored and pivoted at the
  // middle of its lower edge, so a point's y is the height of the character's lower edge.
  static constexpr float kImageSide = 1280;
  static constexpr float kTransY = 59;
  // The home screen's main camera, placed so that a tap on the image at MenuCenter meets the
  // part of the model drawn there: the image shows the camera's 2 units over kImageSide, and
  // the tap's ray is raised by 60 where the model stands at 59.
  static constexpr float kMainCameraSize = 1920.0f / 2 / (kImageSide / 2);
  static constexpr float kMainCameraY = kTransY - 1 - 60 + (1920.0f / 2 - 420) / (kImageSide / 2);

  float transY = kTransY;
  int renderSize = 2048;
  float opacity = 1;
  std::string viewCamTagName;
  MovePoint movePoint = MovePoint::Home;
  bool destroyFlag = false;

  // "0" + id + "01" + the costume's category in two digits + "01"; empty for an id outside
  // 1 to 5. A costume the loaded shop table lacks is logged and shows the built-in one.
  static std::string GetModelName(Engine& engine, int id, int clothes);

  // Creates the model if none exists: from the built-in resources for costume "02", from
  // the content catalog otherwise. A model that cannot be had ends it with no model (logged)
  // and the image's opacity restored.
  Task<void> CreateModel(std::string modelName);
  // Destroys the model, creates modelName's, then runs action (also when the creation
  // failed, so the screen that waits on it goes on).
  Task<void> ChangeModel(std::string modelName, std::function<void()> action = {});
  bool IsModel() const { return static_cast<bool>(model_); }
  bool IsCamera() const { return static_cast<bool>(modelCam_); }
  void ModelDestroy();

  // Placement of the image (its anchored position).
  Vec3 point() const { return GetPoint(movePoint); }
  static Vec3 GetPoint(MovePoint point) { return PositionOf(point); }
  static Vec3 GetMovePoint(MovePoint point) { return PositionOf(point); }
  void SetModelPoint(MovePoint point);
  // The point as movePoint, and the image there at once.
  void StandAt(MovePoint point) override {
    movePoint = point;
    SetModelPoint(point);
  }
  void SetModelPoint(float x, float y);
  void ModelMove(float time, float x, float y, float z);
  void ModelMove(float time, MovePoint point);
  void ModelMoveIn(float time, float x, float y, float z);
  void ModelMoveIn(float time, MovePoint point);
  void ModelMoveOut(float time, float x, float y, float z);
  void ModelMoveOut(float time, MovePoint point);

  // Talking: the voice that the mouth follows, motions, expression and the motion flags.
  Task<void> SetLipSync();
  void MotionChange(int motionNumber);
  bool CheckDefaultMotion() const;
  void ModelExpressionChange(int expressionNumber);
  void SetAnimationLoop(int loop);
  void SetEndMotion(int end);
  void SetSplitVoicePlay(int flag);
  void SetSplitEndMotion();
  void StartEndMotion();
  void SetCheekParameter(int fade);

  // Costume parts.
  void AccesaryDisplay();
  void AccesarySelect(int type, int id);
  void RemoveAccessary(int type);
  void SetModelOpacity(int fade) override;

  // A second image on the same texture, inside a screen's own layout.
  GameObject* NewModelImageCreateRet(GameObject& parent, float sizeX, float sizeY, float posX, float posY, float posZ);
  void NewModelImageCreate(GameObject& parent, float sizeX, float sizeY, float posX, float posY, float posZ);
  void NewModelImageCreate(GameObject& parent, float sizeX, float sizeY, MovePoint point);
  void NewModelMove(float time, float x, float y, float z);
  void NewModelMove(float time, MovePoint point);
  void NewModelImageDestroy();
  GameObject* NewModelImage() const { return newModelImage_.get(); }

  GameObject* model() const { return model_.get(); }
  GameObject* modelImage() const { return modelImage_.get(); }
  RawImage* rawImage() const { return rawImage_.get(); }
  const RenderTexturePtr& renderTex() const { return renderTex_; }
  Camera* dummyCam() const { return dummyCam_.get(); }
  ModelExpressionController* expressionController() const { return expressionController_.get(); }

  // The tag of the part a tap hit, once a press.
  Event<const std::string&> tapped;

  std::string Describe() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  template <class T>
  T* OnModel() const;
  void Tween(GameObject* image, float time, Vec3 target, Ease ease);
  void ReleaseModel();

  std::shared_ptr<const ObjectTemplate> modelTemplate_;
  std::shared_ptr<const ObjectTemplate> imageTemplate_;
  Ref<GameObject> model_;
  Ref<GameObject> modelImage_;
  Ref<GameObject> newModelImage_;
  Ref<GameObject> modelCam_;
  Ref<Camera> dummyCam_;
  Ref<RawImage> rawImage_;
  Ref<ModelHit> modelHit_;
  Ref<ModelExpressionController> expressionController_;
  RenderTexturePtr renderTex_;
  bool prepared_ = false;
  // Grows with each destroy, so a creation that a destroy overtook drops what it loaded.
  std::uint64_t generation_ = 0;
};

}  // namespace nk
