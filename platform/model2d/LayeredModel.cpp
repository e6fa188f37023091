/*
 * Turns parameter values into a mesh pose. Step works on three sets of data: values_ holds what
 * motions and the app have written and lasts from frame to frame, effective_ is a copy remade in
 * each Step for expression, blink, breath and mouth, and pose_ is what the deformer makes of
 * effective_. The model is registered with the ModelSystem while enabled. Its drawables are
 * searched for in Awake or on first use, then kept in a list indexed like the description's.
 */
#include "platform/model2d/LayeredModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "platform/model2d/ModelDrawable.h"
#include "platform/model2d/ModelExpressionController.h"
#include "platform/model2d/ModelMouthController.h"
#include "platform/model2d/ModelSystem.h"

namespace nk {
namespace {

// The same varied blink intervals in every run of one model.
std::uint32_t SeedOf(const std::string& name) {
  // FNV-1a over the name. The final "or" with 1 rules out a zero seed, at which the xorshift in
  // NextUnit would stay for ever.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h | 1u;
}

float NextUnit(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // 24 bits fit a float exactly, so the result can be 0 but does not reach 1.
  return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

LayeredModel::LayeredModel(std::shared_ptr<const ModelDescription> description)
    : description_(std::move(description)) {
  for (const ModelParameterInfo& p : description_->parameters()) values_.push_back(p.defaultValue);
  BuildParameters();
}

// The parameters are built anew because they refer to the model that owns them. Pose, drawables,
// overrides and timers start fresh, so a clone finds its own drawables.
LayeredModel::LayeredModel(const LayeredModel& other)
    : Cloneable(other), layer(other.layer), description_(other.description_), values_(other.values_) {
  BuildParameters();
}

// Needs values_ filled. Only the constructors call it, so pointers given out by FindParameter are
// not invalidated by a later rebuild.
void LayeredModel::BuildParameters() {
  effective_ = values_;
  parameters_.clear();
  parameters_.reserve(values_.size());
  for (std::size_t i = 0; i < values_.size(); ++i) parameters_.emplace_back(*this, static_cast<int>(i));
  blinkSeed_ = SeedOf(description_->name());
  blinkNext_ = description_->blink().interval;
}

ModelParameter* LayeredModel::FindParameter(std::string_view id) {
  const int index = description_->ParameterIndex(id);
  return index < 0 ? nullptr : &parameters_[static_cast<std::size_t>(index)];
}

void LayeredModel::FindDrawables() {
  drawablesFound_ = true;
  drawables_.assign(description_->drawables().size(), nullptr);
  drawableRefs_.assign(drawables_.size(), nullptr);
  gameObject().Walk(Inactive::Include, [&](const GameObject& o) {
    if (&o != &gameObject() && o.GetComponent<LayeredModel>()) return true;  // a model of its own
    for (ModelDrawable* d : o.GetComponents<ModelDrawable>()) {
      const int i = d->index();
      // An index outside the description is passed over, and of two drawables with the same index
      // the first found stays.
      if (i >= 0 && static_cast<std::size_t>(i) < drawables_.size() && !drawables_[static_cast<std::size_t>(i)]) {
        drawables_[static_cast<std::size_t>(i)] = d;
        drawableRefs_[static_cast<std::size_t>(i)] = d;
      }
    }
    return true;
  });
}

const std::vector<ModelDrawable*>& LayeredModel::drawables() {
  if (!drawablesFound_) FindDrawables();
  // A drawable destroyed since reads as none.
  for (std::size_t i = 0; i < drawables_.size(); ++i)
    if (drawables_[i] && !drawableRefs_[i]) drawables_[i] = nullptr;
  return drawables_;
}

ModelDrawable* LayeredModel::FindDrawable(std::string_view id) {
  const int index = description_->DrawableIndex(id);
  return index < 0 ? nullptr : drawables()[static_cast<std::size_t>(index)];
}

const ModelPose& LayeredModel::pose() {
  if (!posed_) Evaluate();
  return pose_;
}

void LayeredModel::Awake() { FindDrawables(); }

void LayeredModel::OnEnable() { ModelSystem::Of(engine()).Add(*this); }

void LayeredModel::OnDisable() { ModelSystem::Of(engine()).Remove(*this); }

void LayeredModel::ApplyMotion(float dt) {
  Animator* animator = GetComponent<Animator>();
  if (!animator || !animator->isActiveAndEnabled()) return;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  if (animator->stateEntries() != motionEntry_) {
    motionEntry_ = animator->stateEntries();
    motion_ = description_->MotionIndex(state.name);
    // The fade starts from the current values, so a motion with a fade-in that interrupts
    // another's fade carries on without a jump.
    fadeFrom_ = values_;
    fadeElapsed_ = 0;
  }
  if (motion_ < 0) return;
  const ModelMotion& motion = description_->motions()[static_cast<std::size_t>(motion_)];
  // A looping motion at 2.25 is sampled at 0.25, one that does not loop at its end, 1.
  const float t = motion.loop ? state.normalizedTime - std::floor(state.normalizedTime)
                              : std::clamp(state.normalizedTime, 0.0f, 1.0f);
  fadeElapsed_ += dt;
  float weight = motion.fadeIn > 0 ? std::min(1.0f, fadeElapsed_ / motion.fadeIn) : 1.0f;
  // Smoothstep: a quarter of the way through the fade the weight is 0.0625 * 2.5 = 0.156, so a
  // value going from 0 to 8 stands at 1.25.
  weight = weight * weight * (3 - 2 * weight);
  for (const ModelCurve& curve : motion.curves) {
    const std::size_t p = static_cast<std::size_t>(curve.parameter);
    const float target = curve.Evaluate(t);
    values_[p] = weight >= 1 ? target : fadeFrom_[p] + (target - fadeFrom_[p]) * weight;
  }
}

void LayeredModel::ApplyBlink(float dt) {
  const ModelBlink& blink = description_->blink();
  if (blink.parameters.empty()) return;
  float open = 1;
  if (blinkPhase_ < 0) {
    blinkTimer_ += dt;
    if (blinkTimer_ >= blinkNext_) {
      blinkTimer_ = 0;
      // From half to one and a half times the interval: with 4 seconds, between 2 and 6, counted
      // from the end of this blink.
      blinkNext_ = blink.interval * (0.5f + NextUnit(blinkSeed_));
      blinkPhase_ = 0;
    }
  } else {
    blinkPhase_ += dt;
  }
  if (blinkPhase_ >= 0) {
    const float p = blinkPhase_;
    // With 0.1 closing, 0.05 closed and 0.15 opening, the factor is 0.5 at 0.05 seconds, 0 at 0.12
    // and 0.5 again at 0.225. A stage of zero length is passed over, so its division is not
    // reached.
    if (p < blink.closing) {
      open = 1 - p / blink.closing;
    } else if (p < blink.closing + blink.closed) {
      open = 0;
    } else if (p < blink.closing + blink.closed + blink.opening) {
      open = (p - blink.closing - blink.closed) / blink.opening;
    } else {
      blinkPhase_ = -1;
    }
  }
  for (int p : blink.parameters) effective_[static_cast<std::size_t>(p)] *= open;
}

void LayeredModel::ApplyBreath(float dt) {
  breathTime_ += dt;
  for (const ModelBreath& b : description_->breath()) {
    const float wave = b.amplitude * std::sin(2 * std::numbers::pi_v<float> * breathTime_ / b.period);
    float& v = effective_[static_cast<std::size_t>(b.parameter)];
    v = b.additive ? v + wave : b.center + wave;
  }
}

void LayeredModel::Step(float dt) {
  ApplyMotion(dt);
  overrides.Invoke();
  // The blink multiplies its parameters; done on values_ itself, that would pile up over the
  // frames, 1 halved twice being 0.25. Copying after the overrides lets them count in the same
  // frame.
  effective_ = values_;
  if (auto* expression = GetComponent<ModelExpressionController>()) expression->Apply(*description_, effective_, dt);
  ApplyBlink(dt);
  ApplyBreath(dt);
  if (auto* mouth = GetComponent<ModelMouthController>()) {
    if (auto* input = GetComponent<ModelAudioMouthInput>()) input->Apply(*description_, *mouth);
    mouth->Apply(*description_, effective_);
  }
  const auto& infos = description_->parameters();
  // Comes last because an additive breath, for one, can push a value out of its range.
  for (std::size_t i = 0; i < effective_.size(); ++i) effective_[i] = infos[i].Clamp(effective_[i]);
  Deform();
}

void LayeredModel::Evaluate() {
  // Before the first pose, effective_ may lag behind values written since construction. Afterwards
  // the result of the last Step is used as it stands.
  if (!posed_) effective_ = values_;
  Deform();
}

void LayeredModel::Deform() {
  if (!deformer_) deformer_ = std::make_unique<ModelDeformer>(description_);
  deformer_->Deform(effective_, pose_);
  posed_ = true;
  const auto& list = drawables();
  // A drawable whose object is missing, destroyed or inactive is hidden in the pose, though the
  // deformer has already run.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!list[i] || !list[i]->gameObject().activeInHierarchy()) pose_.drawables[i].visible = false;
}

std::string LayeredModel::Describe() const {
  return fmt::format("model {} layer {} ({} parameters, {} drawables)", description_->name(), layer, values_.size(),
                     description_->drawables().size());
}

}  // namespace nk
