// What the talk box asks of the home model: the mouth following the voice, motions,
// expressions, the motion's loop and end flags, split-voice timing and the blush. Every
// operation does nothing while no model exists, so this base, which moves nothing, is the
// talk box's model until one is given. The home model controller stands behind it in the
// app; tests record the calls.
#pragma once

namespace nk {

class TalkModel {
 public:
  virtual ~TalkModel() = default;

  // The mouth follows the voice that plays now (or starts next).
  virtual void SetLipSync() {}
  // 1 is the resting motion.
  virtual void MotionChange(int /*motionNumber*/) {}
  // The model shows its resting motion (or there is none to move).
  virtual bool IsResting() const { return true; }
  // 0 is the model's first expression.
  virtual void ModelExpressionChange(int /*expressionNumber*/) {}
  // The three flags take 1 (on) and 0 (off); other values are ignored.
  virtual void SetAnimationLoop(int /*loop*/) {}
  virtual void SetEndMotion(int /*end*/) {}
  virtual void SetSplitVoicePlay(int /*flag*/) {}
  // Once per frame while a split voice plays: the motion's end part keeps time with it.
  virtual void SetSplitEndMotion() {}
  // Plays the motion's end part now, when allowed.
  virtual void StartEndMotion() {}
  // 1 blush on, 0 off.
  virtual void SetCheekParameter(int /*fade*/) {}
};

}  // namespace nk
