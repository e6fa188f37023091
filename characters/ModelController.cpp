/*
 * Puts several story models on the stage at once, each shown by the image of its slot. The images
 * are built once; CreateModel loads a model into a slot and gives it a camera and a texture of its
 * own, and ModelDestroy clears the stage for the next scene. Slots are indexed by the caller's
 * model number, but cameras and textures by the order of creation, so the two indices must not be
 * mixed. The task methods first wait for a slot that is loading, then repeat a one-frame step
 * function until it returns true.
 */
#include "characters/ModelController.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/model/CharacterModel.h"
#include "characters/model/MotionManager.h"
#include "characters/model/SetModelParameter.h"
#include "foundation/assets/ObjectTemplate.h"
#include "foundation/sound/SoundManager.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RenderTexturePool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "platform/model2d/ModelExpressionController.h"

namespace nk {
namespace {

constexpr int kDepthBits = 16;
constexpr const char* kCameraTag = "AdvModelCamera";
// The first creation's height in the world, clear of the home model's, and the step
// between creations: each camera sees one unit above and below its model.
constexpr float kBaseHeight = 600;
constexpr float kHeightStep = 60;

}  // namespace

// The place of a character's image, keyed by the first two characters of the model name: a name
// beginning with "03" gives {0, 950}. The image is anchored to the lower edge with its pivot in
// its middle, so y is the height of its centre. An unknown key gives {0, 0}.
Vec2 ModelController::SetImagePos(const std::string& chara) {
  static constexpr std::pair<std::string_view, float> kHeights[] = {
      {"01", 753}, {"02", 605}, {"03", 950}, {"04", 946}, {"05", 870}};
  for (const auto& [id, y] : kHeights)
    if (chara == id) return {0, y};
  return {0, 0};
}

void ModelController::Awake() { BuildImages(); }

// Called from Awake and again by CreateModel, so the slots have their images whichever comes
// first; built_ keeps the second call from adding another set.
void ModelController::BuildImages() {
  if (built_) return;
  built_ = true;
  for (int i = 0; i < MODEL_MAX_NUM; ++i) {
    GameObject& image = gameObject().AddChild(fmt::format("ModelImage{}", i));
    RectTransform& rt = image.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 0};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = {kImageSide, kImageSide};
    RawImage& raw = image.AddComponent<RawImage>();
    raw.raycastTarget = false;
    raw.SetColor(Color(1, 1, 1, 0));
    image.SetActive(false);
    Slot& slot = slots_[static_cast<std::size_t>(i)];
    slot.image = &image;
    slot.raw = &raw;
  }
  // CreateModel gives the slot's image this alpha, so with 0 a new model stays unseen until a
  // fade-in raises it.
  opacity = 0;
}

// Cameras and textures are freed by creation index, models by slot. The models and cameras stand
// in the scene on their own and would not go with this object.
void ModelController::OnDestroy() {
  for (int i = 0; i < MODEL_MAX_NUM; ++i) Release(i);
  for (Slot& slot : slots_)
    if (GameObject* m = slot.model.get()) m->Destroy();
}

// Guards the calls that should leave a trace in the log when the slot is out of range. The
// accessors below test the range too, but quietly return Empty, null or 0.
bool ModelController::Checked(int modelNumber, const char* what) const {
  if (IsSlot(modelNumber)) return true;
  Log::Warning("Story models: {} for slot {} ignored: the slots are 0 to {}", what, modelNumber, MODEL_MAX_NUM - 1);
  return false;
}

ModelController::SlotState ModelController::State(int modelNumber) const {
  return IsSlot(modelNumber) ? slots_[static_cast<std::size_t>(modelNumber)].state : SlotState::Empty;
}

GameObject* ModelController::Model(int modelNumber) const {
  return IsSlot(modelNumber) ? slots_[static_cast<std::size_t>(modelNumber)].model.get() : nullptr;
}

GameObject* ModelController::Image(int modelNumber) const {
  return IsSlot(modelNumber) ? slots_[static_cast<std::size_t>(modelNumber)].image.get() : nullptr;
}

RawImage* ModelController::SlotImage(int modelNumber) const {
  return IsSlot(modelNumber) ? slots_[static_cast<std::size_t>(modelNumber)].raw.get() : nullptr;
}

// Creations are counted from 1, which leaves 0 free to mean that the slot has no model.
int ModelController::CreationOf(int modelNumber) const {
  return IsSlot(modelNumber) && slots_[static_cast<std::size_t>(modelNumber)].model
             ? slots_[static_cast<std::size_t>(modelNumber)].creation
             : 0;
}

template <class T>
T* ModelController::OnModel(int modelNumber) const {
  GameObject* m = Model(modelNumber);
  return m ? m->GetComponent<T>() : nullptr;
}

// Returns false when the controller was destroyed during the wait, and callers must then stop
// without touching a member. True means that the slot is not loading, not that it has a model: a
// failed load, or a slot never used, counts as Empty and passes as well.
Task<bool> ModelController::WaitForSlot(int modelNumber) {
  Ref<ModelController> self(this);
  co_await Until([self, modelNumber] { return !self || self->State(modelNumber) != SlotState::Loading; });
  co_return static_cast<bool>(self);
}

Task<void> ModelController::CreateModel(int modelNumber, std::string modelName) {
  if (!Checked(modelNumber, "a creation")) co_return;
  BuildImages();
  // The limit is on creations since the last ModelDestroy, not on occupied slots, because each
  // creation takes the next entry of the texture and camera arrays. Creating twice in slot 0 uses
  // up two.
  if (modelCount_ >= MODEL_MAX_NUM) {
    Log::Error("Story models: \"{}\" refused: {} models were created on this stage already", modelName, MODEL_MAX_NUM);
    co_return;
  }
  // Taken before the load suspends, so creations that overlap get different heights, cameras and
  // textures.
  const int k = ++modelCount_;
  const std::size_t at = static_cast<std::size_t>(modelNumber);
  if (slots_[at].model) {
    // A second creation in one slot: the earlier model goes, rather than rendering unseen.
    Log::Warning("Story models: slot {} had a model; \"{}\" replaces it", modelNumber, modelName);
    slots_[at].model->Destroy();
    slots_[at].model = nullptr;
  }
  // From here the task methods for this slot wait, so a fade or an expression asked for during the
  // load is carried out after it.
  slots_[at].state = SlotState::Loading;
  // The image takes its place now, so a position the script gives while the model loads
  // holds.
  if (GameObject* image = slots_[at].image.get()) {
    if (RectTransform* rt = RectTransform::Find(*image)) rt->anchoredPosition = SetImagePos(modelName.substr(0, 2));
    image->SetActive(true);
    image->SetName(modelName);
  }
  if (RawImage* raw = slots_[at].raw.get()) raw->SetColor(Color(1, 1, 1, opacity));
  // Noted before the load for comparison after it; ModelDestroy raises the slot's number. The Ref
  // below covers the other case, the controller itself being destroyed, and is tested before any
  // member is used.
  const std::uint64_t generation = slots_[at].generation;
  Ref<ModelController> self(this);
  std::shared_ptr<const ObjectTemplate> loaded =
      co_await CharacterModel::LoadTemplate(engine(), modelName, CharacterModel::SourceOf(modelName));
  if (!self) co_return;
  Slot& slot = slots_[at];
  if (slot.generation != generation) co_return;  // the stage was cleared while it loaded
  if (!loaded) {
    Log::Error("Story models: \"{}\" could not be created; slot {} stays empty", modelName, modelNumber);
    // Leaving the Loading state lets the waiting tasks go on; without it they would wait until the
    // stage is cleared.
    slot.state = SlotState::Empty;
    co_return;
  }
  GameObject& m = loaded->Instantiate(nullptr);
  m.SetName(fmt::format("{}_{}", modelName, modelNumber));
  // The first creation stands at 660, the second at 720. The cameras all draw the same layer, so
  // this distance is what keeps one model out of another's picture.
  const float height = kBaseHeight + kHeightStep * static_cast<float>(k);
  // The template's own y offset goes on top for the model, while the camera stays at the plain
  // height, so the offset remains visible in the picture.
  m.transform().localPosition = {0, height + m.transform().localPosition.y, 0};
  slot.model = &m;
  slot.creation = k;
  slot.state = SlotState::Present;

  // Creation 1 uses entry 0 of the texture and camera arrays, whatever its slot.
  const std::size_t c = static_cast<std::size_t>(k - 1);
  renderTex_[c] = RenderTexturePool::Of(engine()).GetTemporary(renderSize, renderSize, kDepthBits);
  renderTex_[c]->SetName(fmt::format("AdvModel{}", k));
  if (RawImage* raw = slot.raw.get()) raw->SetTexture(renderTex_[c]);
  GameObject& cameraObject = gameObject().scene().CreateObject(fmt::format("{}{}", kCameraTag, k));
  cameraObject.transform().localPosition = {0, height, -10};
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.backgroundColor = Color::Clear();
  camera.targetTexture = renderTex_[c];
  camera.cullingMask = 1u << CharacterModel::kLayer;
  // Half the height the camera sees: a model at scale 1 is drawn with one unit above and one below
  // the camera's height.
  camera.orthographicSize = std::max(m.transform().localScale.x, m.transform().localScale.y);
  modelCam_[c] = &cameraObject;
}

// Changes x alone, so the height from SetImagePos stays. It does not wait for a load, since the
// image is there from the start, but a creation begun later in the slot sets the position anew.
void ModelController::ModelPosSet(float posX, int modelNumber) {
  if (!Checked(modelNumber, "a position")) return;
  if (GameObject* image = Image(modelNumber))
    if (RectTransform* rt = RectTransform::Find(*image)) rt->anchoredPosition.x = posX;
}

bool ModelController::ModelFadeIn(float speed, int modelNumber) {
  RawImage* raw = SlotImage(modelNumber);
  if (!raw) return true;
  Color c = raw->color();
  if (c.a > 1) return true;
  c.a += engine().time().deltaTime / std::max(speed, 1e-3f);
  raw->SetColor(c);
  return false;
}

// The mirror of ModelFadeIn: finished once the alpha has fallen below 0, so an image already faded
// out ends at once.
bool ModelController::ModelFadeOut(float speed, int modelNumber) {
  RawImage* raw = SlotImage(modelNumber);
  if (!raw) return true;
  Color c = raw->color();
  if (c.a < 0) return true;
  c.a -= engine().time().deltaTime / std::max(speed, 1e-3f);
  raw->SetColor(c);
  return false;
}

// One step towards movePoint, leftwards for direction 1 and rightwards for 0. Speed is in units a
// call, not scaled by the frame time, and must be positive for the move to end. From x 100 to 90
// at speed 4 leftwards, x goes 96, 92, 88, and the next call sets it to 90 and returns true. An
// image already beyond the target is set to it at once. Any other direction returns false without
// moving.
bool ModelController::MovingModel(float speed, float movePoint, int direction, int modelNumber) {
  GameObject* image = Image(modelNumber);
  RectTransform* rt = image ? RectTransform::Find(*image) : nullptr;
  if (!rt) return true;
  float& x = rt->anchoredPosition.x;
  if (direction == 1) {
    if (x >= movePoint) {
      x -= speed;
      return false;
    }
    x = movePoint;
    return true;
  }
  if (direction == 0) {
    if (x <= movePoint) {
      x += speed;
      return false;
    }
    x = movePoint;
    return true;
  }
  return false;
}

bool ModelController::MovingFadeIn(float moveSpeed, float fadeSpeed, float movePoint, int direction, int modelNumber) {
  // Stepped before the move, whose early return would otherwise hold the fade back until the move
  // is over. fadeEnd_ and moveEnd_ remember between calls which half has finished, and both are
  // reset at the end so that the next use starts fresh.
  if (!fadeEnd_ && ModelFadeIn(fadeSpeed, modelNumber)) fadeEnd_ = true;
  if (!moveEnd_) {
    if (!MovingModel(moveSpeed, movePoint, direction, modelNumber)) return false;
    moveEnd_ = true;
  }
  if (!fadeEnd_) return false;
  fadeEnd_ = false;
  moveEnd_ = false;
  return true;
}

// There is no target position: the fade alone decides when it ends. The image drifts by the same
// amount as the alpha falls in the frame.
bool ModelController::MovingFadeOut(float speed, int direction, int modelNumber) {
  GameObject* image = Image(modelNumber);
  if (RectTransform* rt = image ? RectTransform::Find(*image) : nullptr) {
    const float drift = engine().time().deltaTime / std::max(speed, 1e-3f);
    if (direction == 1) rt->anchoredPosition.x -= drift;
    if (direction == 0) rt->anchoredPosition.x += drift;
  }
  return ModelFadeOut(speed, modelNumber);
}

// The range check comes first, so a bad slot number never reaches the wait. The first step is
// taken as soon as the wait ends, the next ones a frame apart; the other fade and move tasks
// follow the same pattern.
Task<void> ModelController::ModelFadeInTask(float speed, int modelNumber) {
  if (!Checked(modelNumber, "a fade-in") || !co_await WaitForSlot(modelNumber)) co_return;
  while (!ModelFadeIn(speed, modelNumber)) co_await NextFrame();
}

Task<void> ModelController::ModelFadeOutTask(float speed, int modelNumber) {
  if (!Checked(modelNumber, "a fade-out") || !co_await WaitForSlot(modelNumber)) co_return;
  while (!ModelFadeOut(speed, modelNumber)) co_await NextFrame();
}

// With one step a frame, a speed of 4 moves the image 240 units a second at 60 frames a second.
Task<void> ModelController::MovingModelTask(float speed, float movePoint, int direction, int modelNumber) {
  if (!Checked(modelNumber, "a move") || !co_await WaitForSlot(modelNumber)) co_return;
  if (direction != 0 && direction != 1) {
    // A move with no direction never ends; it need not hold a task for the stage's life.
    Log::Warning("Story models: a move of slot {} with direction {} does not move", modelNumber, direction);
    co_return;
  }
  while (!MovingModel(speed, movePoint, direction, modelNumber)) co_await NextFrame();
}

Task<void> ModelController::MovingFadeInTask(float moveSpeed, float fadeSpeed, float movePoint, int direction,
                                             int modelNumber) {
  if (!Checked(modelNumber, "a move with fade-in") || !co_await WaitForSlot(modelNumber)) co_return;
  if (direction != 0 && direction != 1) {
    Log::Warning("Story models: a move of slot {} with direction {} does not move", modelNumber, direction);
    co_return;
  }
  while (!MovingFadeIn(moveSpeed, fadeSpeed, movePoint, direction, modelNumber)) co_await NextFrame();
}

Task<void> ModelController::MovingFadeOutTask(float speed, int direction, int modelNumber) {
  if (!Checked(modelNumber, "a move with fade-out") || !co_await WaitForSlot(modelNumber)) co_return;
  while (!MovingFadeOut(speed, direction, modelNumber)) co_await NextFrame();
}

void ModelController::DisplayOrder(int modelNumber) {
  if (!Checked(modelNumber, "a display order")) return;
  // The last sibling is drawn over the other slots' images.
  if (GameObject* image = Image(modelNumber)) image->SetAsLastSibling();
}

void ModelController::ModelSetDisplay(int modelNumber) {
  if (!Checked(modelNumber, "a display")) return;
  if (RawImage* raw = SlotImage(modelNumber)) raw->SetEnabled(true);
}

void ModelController::ModelSetHide(int modelNumber) {
  if (!Checked(modelNumber, "a hide")) return;
  // Switches off the image component and leaves its alpha, position and texture, so
  // ModelSetDisplay brings the model back as it was.
  if (RawImage* raw = SlotImage(modelNumber)) raw->SetEnabled(false);
}

// Unlike an expression, a motion does not wait for a loading slot: with no model there yet the
// call has no effect. The loop, end, voice and cheek calls below behave likewise.
void ModelController::MotionChange(int modelNumber, int motionNumber) {
  if (auto* motion = OnModel<MotionManager>(modelNumber)) motion->SetMotion(motionNumber);
}

Task<void> ModelController::ModelExpressionChange(int modelNumber, int expressionNumber) {
  if (!Checked(modelNumber, "an expression") || !co_await WaitForSlot(modelNumber)) co_return;
  if (auto* e = OnModel<ModelExpressionController>(modelNumber)) e->currentExpressionIndex = expressionNumber;
}

Task<void> ModelController::SetLipSync(int modelNumber) {
  if (!Checked(modelNumber, "a lip sync") || !co_await WaitForSlot(modelNumber)) co_return;
  if (!Model(modelNumber)) co_return;
  // The mouths of all slots are detached, so the next voice moves one character alone. This comes
  // after the test for a model, so a call for an empty slot leaves the others as they are.
  for (int i = 0; i < MODEL_MAX_NUM; ++i)
    if (auto* mouth = OnModel<ModelAudioMouthInput>(i)) mouth->SetSource(nullptr);
  Ref<ModelController> self(this);
  co_await Until([self] {
    const SoundManager* sound = self ? SoundManager::InScene(self->engine()) : nullptr;
    return !self || (sound && sound->GetAudioSource());
  });
  if (!self) co_return;
  // Looked up again by slot, because the model may have been destroyed or replaced during the wait
  // for the audio source.
  if (auto* mouth = OnModel<ModelAudioMouthInput>(modelNumber))
    if (const SoundManager* sound = SoundManager::InScene(engine())) mouth->SetSource(sound->GetAudioSource());
}

void ModelController::SetAnimationLoop(int loop, int modelNumber) {
  auto* motion = OnModel<MotionManager>(modelNumber);
  if (!motion || (loop != 0 && loop != 1)) return;
  motion->LoopFlag(loop == 1);
  if (loop == 0) motion->AnimationRestart();
}

void ModelController::SetEndMotion(int end, int modelNumber) {
  auto* motion = OnModel<MotionManager>(modelNumber);
  if (motion && (end == 0 || end == 1)) motion->EndFlag(end == 1);
}

void ModelController::SetSplitVoicePlay(int flag, int modelNumber) {
  auto* motion = OnModel<MotionManager>(modelNumber);
  if (motion && (flag == 0 || flag == 1)) motion->SplitVoicePlay(flag == 1);
}

void ModelController::StartEndMotion(int modelNumber) {
  if (auto* motion = OnModel<MotionManager>(modelNumber)) motion->SetEndMotion();
}

void ModelController::SetSplitEndMotion(int modelNumber) {
  if (auto* motion = OnModel<MotionManager>(modelNumber)) motion->SetSplitEndTiming();
}

void ModelController::SetCheekParameter(int modelNumber, int fade) {
  if (auto* cheek = OnModel<SetModelParameter>(modelNumber)) cheek->SetCheekFade(fade);
}

// Takes a creation index, the creation count less 1, not a slot number. Clearing both entries
// makes a second call for the same index do nothing.
void ModelController::Release(int creationIndex) {
  const std::size_t i = static_cast<std::size_t>(creationIndex);
  if (renderTex_[i]) RenderTexturePool::Of(engine()).ReleaseTemporary(renderTex_[i]);
  renderTex_[i] = nullptr;
  if (GameObject* camera = modelCam_[i].get()) camera->Destroy();
  modelCam_[i] = nullptr;
}

void ModelController::ModelDestroy() {
  // One index serves two purposes here: as a creation for Release and as a slot for the rest. That
  // works because both arrays have MODEL_MAX_NUM entries and the loop covers them all.
  for (int i = 0; i < MODEL_MAX_NUM; ++i) {
    Release(i);
    Slot& slot = slots_[static_cast<std::size_t>(i)];
    if (GameObject* m = slot.model.get()) m->Destroy();
    slot.model = nullptr;
    slot.state = SlotState::Empty;
    slot.creation = 0;
    // A creation still loading for this slot sees the changed number and drops what it loaded.
    ++slot.generation;
    if (RawImage* raw = slot.raw.get()) {
      raw->SetColor(Color(1, 1, 1, 0));
      raw->SetTexture(nullptr);
    }
  }
  // Frees the full number of creations again. The two flags are reset as well, so a combined move
  // cut short here does not count as half finished in the next one.
  modelCount_ = 0;
  fadeEnd_ = false;
  moveEnd_ = false;
}

std::string ModelController::Describe() const {
  std::string out = fmt::format("{} created", modelCount_);
  for (int i = 0; i < MODEL_MAX_NUM; ++i)
    if (GameObject* m = Model(i)) out += fmt::format(", slot {} {}", i, m->name());
  return out;
}

}  // namespace nk
