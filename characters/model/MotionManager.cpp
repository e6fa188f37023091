/*
 * Drives the animator by triggers and by its "Speed" parameter, where 0 freezes a motion and 1
 * lets it run. SetMotion starts a motion and notes its end time; the clip's events then come back
 * through the connection made in FindAnimator and mark in startMotionEnd whether the loop part is
 * playing. With endFlag set, SetEndMotion or SetSplitEndTiming jumps to the end part.
 */
#include "characters/model/MotionManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

std::string MotionManager::StateName(int motionNumber) const { return fmt::format("{}{:03}", defaultAnimName, motionNumber); }

// The events are connected together with the first successful lookup, so while the reference
// holds, later calls do not connect again.
Animator* MotionManager::FindAnimator() {
  if (!animator_) {
    animator_ = GetComponent<Animator>();
    if (Animator* a = animator_.get())
      events_ = a->clipEvent.Connect([this](const std::string& name) {
        if (name == "LoopStart") LoopStart();
        if (name == "LoopEnd") LoopEnd();
        if (name == "MotionEnd") MotionEnd();
      });
  }
  return animator_.get();
}

void MotionManager::Start() {
  endFlag = false;
  FindAnimator();
}

void MotionManager::SetMotion(int motionNumber) {
  Animator* animator = FindAnimator();
  // The table limits the range too: with five entries, motion 6 is refused, which keeps the index
  // below valid.
  if (motionNumber < 1 || motionNumber > kMotions || motionNumber > static_cast<int>(animationData.data.size())) {
    Log::Warning("MotionManager on '{}': no motion {}", gameObject().name(), motionNumber);
    return;
  }
  if (!animator) return;
  startMotionEnd = false;
  animator->SetFloat("Speed", 1);
  loopMotion = motionNumber;
  // Clears triggers left from earlier calls, which could otherwise start an old motion after this
  // one.
  for (int n = 1; n <= kMotions; ++n) animator->ResetTrigger(fmt::format("AnimTrigger_{}", n));
  animator->SetTrigger(fmt::format("AnimTrigger_{}", motionNumber));
  endTime = animationData.data[static_cast<std::size_t>(motionNumber - 1)].time;
}

// Being const, it cannot connect the events, so before the first FindAnimator it looks the
// animator up without storing it.
bool MotionManager::CheckDefaultMotion() const {
  const Animator* animator = animator_.get();
  if (!animator) animator = GetComponent<Animator>();
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(
                         fmt::format("{}.{}", Animator::kBaseLayer, StateName(1)));
}

void MotionManager::AnimationRestart() {
  if (Animator* animator = FindAnimator()) animator->SetFloat("Speed", 1);
}

// Jumps straight to endTime in the current motion, sets it running and clears the flags, so one
// end request plays the end part once.
void MotionManager::PlayEndPart() {
  Animator* animator = FindAnimator();
  if (!animator) return;
  animator->Play(StateName(loopMotion), 0, endTime);
  animator->SetFloat("Speed", 1);
  playCount = 0;
  startMotionEnd = false;
  loopFlag = false;
  endFlag = false;
}

void MotionManager::SetEndMotion() {
  if (!endFlag || !startMotionEnd) return;
  PlayEndPart();
}

void MotionManager::SetSplitEndTiming() {
  if (!endFlag) return;
  const SoundManager* sound = SoundManager::InScene(engine());
  // Whole seconds only: 7.8 becomes 7, so after 6.3 seconds t is 0.9 and an endTime of 0.8 has
  // been reached. A voice under one second gives length 0 and t stays 0, which also avoids
  // dividing by zero.
  const float length = std::floor(sound ? sound->GetAudioLength() : 0.0f);
  playCount += engine().time().deltaTime;
  const float t = length > 0 ? std::clamp(playCount / length, 0.0f, 1.0f) : 0.0f;
  if (1 - t <= 1 - endTime) PlayEndPart();
}

// Marks the loop part as reached in any case, but freezes the motion only when loopFlag asks for
// it.
void MotionManager::LoopStart() {
  startMotionEnd = true;
  if (loopFlag)
    if (Animator* animator = FindAnimator()) animator->SetFloat("Speed", 0);
}

void MotionManager::LoopEnd() { startMotionEnd = false; }

void MotionManager::MotionEnd() {
  Animator* animator = FindAnimator();
  if (!animator) return;
  // A table without the eleventh entry holds at the start of motion 2.
  const float hold = animationData.data.size() > kHoldEntry ? animationData.data[kHoldEntry].time : 0.0f;
  animator->Play(StateName(2), 0, hold);
  if (!splitVoicePlay) {
    loopFlag = true;
    startMotionEnd = true;
    animator->SetFloat("Speed", 0);
    return;
  }
  // Used up by one motion end: the split case leaves "Speed" and loopFlag as they were, and the
  // next end freezes the pose unless the flag is set again.
  splitVoicePlay = false;
}

std::string MotionManager::Describe() const {
  const Animator* animator = GetComponent<Animator>();
  const std::string state = animator ? animator->GetCurrentAnimatorStateInfo(0).name : "-";
  return fmt::format("motion {} ({}) speed {:.0f}{}{}{}{}", loopMotion, state, animator ? animator->GetFloat("Speed") : 0.0f,
                     loopFlag ? " loop" : "", endFlag ? " end" : "", splitVoicePlay ? " split" : "",
                     startMotionEnd ? " at-loop" : "");
}

}  // namespace nk
