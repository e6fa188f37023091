// The live layered model on a scene object: its description, its parameter values, its
// drawables (child objects with a ModelDrawable each) and its pose. The model system steps
// it once per frame after the animators, in this order: the motion of the animator's
// current state writes its curves; the app's overrides run (overrides); then, on copies of
// the values, the expression, the blink, the breath and the mouth; last the meshes are
// deformed. The renderer draws the pose through a camera whose culling mask holds the
// model's layer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/model2d/ModelDeformer.h"
#include "platform/model2d/ModelDescription.h"
#include "platform/model2d/ModelParameter.h"
#include "platform/model2d/ModelPose.h"

namespace nk {

class Animator;
class ModelDrawable;

class LayeredModel final : public Cloneable<LayeredModel> {
 public:
  explicit LayeredModel(std::shared_ptr<const ModelDescription> description);
  LayeredModel(const LayeredModel& other);

  const ModelDescription& description() const { return *description_; }
  const std::shared_ptr<const ModelDescription>& sharedDescription() const { return description_; }

  // The render layer (0 to 31) that cameras select by their culling mask.
  int layer = 0;

  // Parameters by id (null when the model has none by that id), and all of them.
  ModelParameter* FindParameter(std::string_view id);
  std::span<ModelParameter> parameters() { return parameters_; }
  // The value the frame's pose was made from (after expression, blink, breath and mouth).
  float EffectiveValue(int index) const { return effective_[static_cast<std::size_t>(index)]; }

  // The drawables in file order (their objects are the model object's children), and by id.
  const std::vector<ModelDrawable*>& drawables();
  ModelDrawable* FindDrawable(std::string_view id);

  // The pose of the last frame (made at once when there has been none).
  const ModelPose& pose();

  // Runs in every step after the motion has been applied, before the expression: where the
  // app writes the parameters that it drives itself.
  Event<> overrides;

  // One frame of dt seconds, as the model system runs it; Evaluate alone deforms the
  // current values without moving time on.
  void Step(float dt);
  void Evaluate();

  std::string Describe() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ModelParameter;

  void BuildParameters();
  void FindDrawables();
  void ApplyMotion(float dt);
  void ApplyBlink(float dt);
  void ApplyBreath(float dt);
  void Deform();

  std::shared_ptr<const ModelDescription> description_;
  std::vector<float> values_;
  std::vector<float> effective_;
  std::vector<ModelParameter> parameters_;
  std::unique_ptr<ModelDeformer> deformer_;
  ModelPose pose_;
  bool posed_ = false;
  std::vector<ModelDrawable*> drawables_;
  std::vector<Ref<ModelDrawable>> drawableRefs_;
  bool drawablesFound_ = false;

  // The motion being followed: the animator's state entry, the values it fades from.
  std::uint64_t motionEntry_ = 0;
  int motion_ = -1;
  float fadeElapsed_ = 0;
  std::vector<float> fadeFrom_;

  float blinkTimer_ = 0;
  float blinkNext_ = 0;
  float blinkPhase_ = -1;  // seconds into a blink, or -1 between blinks
  std::uint32_t blinkSeed_ = 1;
  float breathTime_ = 0;
};

}  // namespace nk
