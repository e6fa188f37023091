/*
 * Puts one model on the camera screen and turns taps, drags and pinches on it into pose, position
 * and size changes. CreateModel loads a template, instantiates and measures it, connects the input
 * events and shows the first pose a frame later. Drags and pinches both finish in
 * PositionCorrection, which works from modelBounds_, cameraBounds_ and the model's current scale.
 * A tap advances the pose, restarts the posing voice and replaces the lip sync task, which Destroy
 * stops before the model goes.
 */
#include "characters/CameraModelController.h"

#include <algorithm>
#include <cmath>

#include "characters/InputModel.h"
#include "characters/InputPinchDisplay.h"
#include "characters/model/CharacterModel.h"
#include "characters/model/MotionManager.h"
#include "characters/model/SetAccessories.h"
#include "characters/model/SetModelParameter.h"
#include "foundation/assets/ObjectTemplate.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "platform/model2d/ModelDrawable.h"
#include "platform/model2d/ModelExpressionController.h"
#include "platform/model2d/ModelMouthController.h"
#include "platform/model2d/ModelParameter.h"
#include "platform/model2d/ModelRaycaster.h"
#include "platform/tween/Tweens.h"

namespace nk {

Task<void> CameraModelController::CreateModel(std::string modelName, CameraPersonalData personalData, Rect cameraBounds) {
  if (model_) co_return;
  cameraBounds_ = cameraBounds;
  const std::shared_ptr<const ObjectTemplate> loaded =
      co_await CharacterModel::LoadTemplate(engine_, modelName, ModelSource::BuiltinFirst);
  // Loading suspends this call, so another CreateModel may have made the model in the meantime;
  // without this second check two would stand in the scene.
  if (model_) co_return;
  if (!loaded) {
    Log::Error("The camera model \"{}\" could not be created", modelName);
    co_return;
  }
  GameObject& m = loaded->Instantiate(nullptr);
  m.transform().localPosition = {0, 0, 0};
  m.transform().localRotationZ = 0;
  m.transform().localScale = {DefaultScale, DefaultScale, 1};
  m.SetName(modelName);
  model_ = &m;
  // The bounds must be known before the correction on the next line, which multiplies them by the
  // localScale set above.
  modelBounds_ = CreateModelBounds();
  m.transform().localPosition = PositionCorrection({0, 0, 0});
  if (auto* accessories = m.GetComponent<SetAccessories>())
    for (int slot = 2; slot <= 6; ++slot) accessories->AccesaryInit(slot);

  InputModel& input = m.AddComponent<InputModel>();
  input_ = &input;
  m.Hold(input.ClickEvent.Connect([this] { OnChangePose(); }));
  m.Hold(input.DragEvent.Connect([this](Vec3 v) { MovePosition(v); }));
  if (InputPinchDisplay* pinch = m.scene().FindObjectOfType<InputPinchDisplay>()) {
    pinch_ = pinch;
    m.Hold(pinch->PinchUpdate().Connect([this](float t) { OnPinchDisplay(t); }));
  }
  // The cheek's present value, cut to a whole number, is the starting point, so the first pose
  // asks for a fade only if its own cheek differs.
  if (LayeredModel* layered = m.GetComponent<LayeredModel>())
    if (ModelParameter* cheek = layered->FindParameter("ParamCheek")) cheekParam_ = static_cast<int>(cheek->value());
  personalData_ = std::move(personalData);
  co_await NextFrame();
  if (model_) ChangePose();
}

void CameraModelController::PlayStartVoice() {
  if (SoundManager* sound = SoundManager::InScene(engine_)) sound->PlayVoice(personalData_.startVoice);
  SetLipSync(personalData_.startVoice);
}

void CameraModelController::Destroy() {
  lipSync_.Stop();
  if (GameObject* m = model_.get()) m->Destroy();
  model_ = nullptr;
  input_ = nullptr;
  pinch_ = nullptr;
}

Rect CameraModelController::CreateModelBounds() const {
  // Both corners start at the origin, so the result always contains it: a single drawable from (1,
  // 2) to (3, 5) gives a box from (0, 0) to (3, 5).
  Vec2 lo{0, 0}, hi{0, 0};
  GameObject* m = model_.get();
  LayeredModel* layered = m ? m->GetComponent<LayeredModel>() : nullptr;
  if (!layered) return {};
  for (ModelDrawable* drawable : layered->drawables()) {
    if (!drawable->raycastable()) continue;
    const Rect b = drawable->bounds();
    lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y)};
    hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y)};
  }
  return Rect::MinMax(lo, hi);
}

Vec3 CameraModelController::PositionCorrection(Vec3 pos) const {
  const float scale = model_ ? model_->transform().localScale.x : DefaultScale;
  const Vec2 center = modelBounds_.center() * scale + pos.xy();
  const Vec2 size = modelBounds_.size() * scale;
  const Vec2 bMin = center - size * 0.5f, bMax = center + size * 0.5f;
  const Vec2 cMin = cameraBounds_.min(), cMax = cameraBounds_.max();
  Vec3 shift{0, 0, 0};
  // The two vertical cases exclude each other, since the lower edge is never above the centre.
  // With the area's bottom at -5, a lower edge at -3 moves the model down by 2, and a centre at -6
  // moves it up by 1.
  if (cMin.y < bMin.y) shift.y -= bMin.y - cMin.y;
  if (cMin.y > center.y) shift.y += cMin.y - center.y;
  if (cMin.x > bMin.x) shift.x += cMin.x - bMin.x;
  if (cMax.x < bMax.x) shift.x -= bMax.x - cMax.x;
  return pos + shift;
}

void CameraModelController::MovePosition(Vec3 moveVector) {
  if (GameObject* m = model_.get()) m->transform().localPosition = PositionCorrection(m->transform().localPosition + moveVector);
}

void CameraModelController::OnPinchDisplay(float t) {
  GameObject* m = model_.get();
  if (!m) return;
  Vec3& scale = m->transform().localScale;
  const float x = scale.x + t;
  // At scale 7.2 a pinch of 0.5 would give 7.7 and is held at 7.5; at scale 4 it gives 4.5. The
  // reference changes the transform itself, so the correction below measures the new size.
  if (x < MinScale) {
    scale = {MinScale, MinScale, 1};
  } else if (x > MaxScale) {
    scale = {MaxScale, MaxScale, 1};
  } else {
    scale = {x, scale.y + t, scale.z};
  }
  m->transform().localPosition = PositionCorrection(m->transform().localPosition);
}

void CameraModelController::ChangePose() {
  const std::vector<CameraModelPose>& poses = personalData_.poses;
  if (poses.empty()) return;
  // The index starts at -1, so the first call shows pose 0; with four poses, index 3 is followed
  // by 0.
  poseIndex_ = poseIndex_ + 1 >= static_cast<int>(poses.size()) ? 0 : poseIndex_ + 1;
  const CameraModelPose& pose = poses[static_cast<std::size_t>(poseIndex_)];
  GameObject* m = model_.get();
  if (!m) return;
  if (auto* motion = m->GetComponent<MotionManager>()) {
    motion->LoopFlag(pose.loop);
    motion->SetMotion(pose.motion);
  }
  if (auto* expression = m->GetComponent<ModelExpressionController>()) expression->currentExpressionIndex = pose.expression;
  if (pose.cheek != cheekParam_)
    if (auto* parameter = m->GetComponent<SetModelParameter>()) parameter->SetCheekFade(pose.cheek);
  cheekParam_ = pose.cheek;
}

void CameraModelController::OnChangePose() {
  ChangePose();
  // The running task may be waiting on this same voice name, so it stops before the voice plays
  // again; otherwise two tasks would drive the mouth.
  lipSync_.Stop();
  if (SoundManager* sound = SoundManager::InScene(engine_)) {
    sound->StopVoiceAll();
    sound->PlayVoice(personalData_.posingVoice);
  }
  SetLipSync(personalData_.posingVoice);
}

void CameraModelController::SetLipSync(const std::string& voice) {
  if (InputModel* owner = input_.get()) lipSync_ = owner->StartTask(LipSync(voice), "camera lip sync");
}

Task<void> CameraModelController::LipSync(std::string voice) {
  SoundManager* sound = SoundManager::InScene(engine_);
  if (!sound) co_return;
  // Waits for the voice to begin. Without this, the second wait could take a voice that has not
  // started yet for one that has already ended.
  co_await Until([sound, voice] { return sound->IsVoice(voice); });
  GameObject* m = model_.get();
  auto* mouthInput = m ? m->GetComponent<ModelAudioMouthInput>() : nullptr;
  if (mouthInput) mouthInput->SetSource(sound->GetAudioSource());
  co_await Until([sound, voice] { return !sound->IsVoice(voice); });
  if (mouthInput) mouthInput->SetSource(nullptr);
  auto* mouth = m ? m->GetComponent<ModelMouthController>() : nullptr;
  if (!mouth || poseIndex_ < 0 || personalData_.poses.empty()) co_return;
  // Looked up after the voice has ended; the mouth then eases from wherever it stands to the
  // pose's own opening.
  const float target = personalData_.poses[static_cast<std::size_t>(poseIndex_)].mouthOpening;
  Tweens::Value<float>(engine_, mouth->mouthOpening, target, 0.1, [mouth](const float& v) { mouth->mouthOpening = v; })
      .SetTarget(mouth);
}

}  // namespace nk
