// The story player of the scenes: the full-screen stage with its interpreter, made over a
// canvas of the scene for one story and removed after it.
#pragma once

#include <functional>
#include <memory>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Ref.h"
#include "scenario/lists/AdvPlayManager.h"

namespace nk {

class AdvScene;

class AdvStagePlayer final : public AdvPlayManager::StoryPlayer {
 public:
  explicit AdvStagePlayer(RectTransform& parent);
  ~AdvStagePlayer() override;
  Task<void> Play(bool simple) override;

  // What a scene's AdvPlayManager makes its players with: each over parent.
  static std::function<std::unique_ptr<AdvPlayManager::StoryPlayer>(AdvPlayManager&)> On(RectTransform& parent);

 private:
  Ref<AdvScene> scene_;
};

}  // namespace nk
