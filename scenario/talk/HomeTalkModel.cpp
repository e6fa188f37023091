/*
 * Passes each request of the talk box on to the home model controller found in the engine's scene.
 * Home() looks it up again at every call and nothing is kept, so a controller that was replaced or
 * is gone between two calls is never reached through an old pointer. Without a controller the
 * requests are dropped.
 */
#include "scenario/talk/HomeTalkModel.h"

#include "characters/MenuModelController.h"

namespace nk {

MenuModelController* HomeTalkModel::Home() const { return MenuModelController::InScene(engine_); }

void HomeTalkModel::SetLipSync() {
  if (MenuModelController* home = Home()) home->StartTask(home->SetLipSync(), "MenuModelController.SetLipSync");
}

void HomeTalkModel::MotionChange(int motionNumber) {
  if (MenuModelController* home = Home()) home->MotionChange(motionNumber);
}

// Counts as resting when there is no controller or no model, so a caller that waits for rest is
// not held up. The order matters: CheckDefaultMotion is asked only once a model exists.
bool HomeTalkModel::IsResting() const {
  const MenuModelController* home = Home();
  return !home || !home->IsModel() || home->CheckDefaultMotion();
}

void HomeTalkModel::ModelExpressionChange(int expressionNumber) {
  if (MenuModelController* home = Home()) home->ModelExpressionChange(expressionNumber);
}

void HomeTalkModel::SetAnimationLoop(int loop) {
  if (MenuModelController* home = Home()) home->SetAnimationLoop(loop);
}

void HomeTalkModel::SetEndMotion(int end) {
  if (MenuModelController* home = Home()) home->SetEndMotion(end);
}

void HomeTalkModel::SetSplitVoicePlay(int flag) {
  if (MenuModelController* home = Home()) home->SetSplitVoicePlay(flag);
}

void HomeTalkModel::SetSplitEndMotion() {
  if (MenuModelController* home = Home()) home->SetSplitEndMotion();
}

void HomeTalkModel::StartEndMotion() {
  if (MenuModelController* home = Home()) home->StartEndMotion();
}

void HomeTalkModel::SetCheekParameter(int fade) {
  if (MenuModelController* home = Home()) home->SetCheekParameter(fade);
}

}  // namespace nk
