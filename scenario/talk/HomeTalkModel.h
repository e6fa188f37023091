// The talk box's model in the app: the shared home model of the engine, whichever model it
// shows at the time (a costume change builds a new one); nothing moves while there is none.
#pragma once

#include "scenario/talk/TalkModel.h"

namespace nk {

class Engine;
class MenuModelController;

class HomeTalkModel final : public TalkModel {
 public:
  explicit HomeTalkModel(Engine& engine) : engine_(engine) {}

  // The mouth follows the next voice that plays, as a task of the home model's own.
  void SetLipSync() override;
  void MotionChange(int motionNumber) override;
  bool IsResting() const override;
  void ModelExpressionChange(int expressionNumber) override;
  void SetAnimationLoop(int loop) override;
  void SetEndMotion(int end) override;
  void SetSplitVoicePlay(int flag) override;
  void SetSplitEndMotion() override;
  void StartEndMotion() override;
  void SetCheekParameter(int fade) override;

 private:
  MenuModelController* Home() const;

  Engine& engine_;
};

}  // namespace nk
