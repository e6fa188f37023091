// Plays a model's numbered motions (1 to 10) through its animator, with their loop and end
// parts in step with the voices: a motion started with the loop flag holds at its loop
// point (its clip's LoopStart event) until released or sent to its end part; once a motion
// has ended (MotionEnd), the character holds the pose of motion 2 at the table's hold point.
// The settings come from the model: the state names' prefix and the end-time table.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace nk {

class Animator;

// One entry of the end-time table: a label nothing reads, and a normalized clip time.
struct Anim {
  std::string name;
  float time = 0;
};

// The end-time table: entry n-1 is where the end part of motion n begins, entry 10 the
// point of motion 2 at which a finished motion holds.
struct AnimationData {
  std::vector<Anim> data;
};

class MotionManager final : public Cloneable<MotionManager> {
 public:
  static constexpr int kMotions = 10;
  static constexpr int kHoldEntry = 10;

  MotionManager(std::string defaultAnimName, AnimationData animationData)
      : defaultAnimName(std::move(defaultAnimName)), animationData(std::move(animationData)) {}
  MotionManager(const MotionManager& other)
      : Cloneable(other), defaultAnimName(other.defaultAnimName), animationData(other.animationData) {}

  std::string defaultAnimName;
  AnimationData animationData;

  int loopMotion = 0;
  float endTime = 0;
  bool loopFlag = false;
  bool endFlag = false;
  bool splitVoicePlay = false;
  float playCount = 0;
  bool startMotionEnd = false;

  void LoopFlag(bool value) { loopFlag = value; }
  void EndFlag(bool value) { endFlag = value; }
  void SplitVoicePlay(bool value) { splitVoicePlay = value; }

  // A number outside 1 to the table's motions is logged and changes nothing.
  void SetMotion(int motionNumber);
  bool CheckDefaultMotion() const;
  void AnimationRestart();
  void SetEndMotion();
  // Once a frame while a split voice plays: the end part once the voice is far enough.
  void SetSplitEndTiming();

  // Called by the motion clips' events.
  void LoopStart();
  void LoopEnd();
  void MotionEnd();

  // The state name of motion n: the prefix and n in three digits.
  std::string StateName(int motionNumber) const;

  std::string Describe() const override;

 protected:
  void Start() override;

 private:
  Animator* FindAnimator();
  void PlayEndPart();

  Ref<Animator> animator_;
  Connection events_;
};

}  // namespace nk
