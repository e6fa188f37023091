// The story's whole-screen shake: the stage's parts (the backgrounds, the message window,
// the menu and the models) move together by one offset, one half sine a bump towards a
// fresh random offset each. The parts rest at their recorded positions, and go back there
// when a shake ends; a shake stopped by the script puts them at the origin, where the stage
// keeps them.
#pragma once

#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "scenario/stage/ShakeMath.h"

namespace nk {

class Shake {
 public:
  explicit Shake(ShakeRandom random) : random_(std::move(random)) {}

  void Add(RectTransform& target) { _tgtList.push_back(&target); }
  // Records the targets' positions as their rest.
  void SetInit();
  // Starts a shake; count 0 or time 0 or less stops one, with the targets at the origin.
  void SetParam(float rx, float ry, float rz, float time, int num);
  // One step of dt seconds.
  void Update(float dt);
  // The targets back at rest; the shake goes on.
  void Reset();
  // The shake stopped and the targets back at rest.
  void Init();

  bool running() const { return math_.running(); }
  Vec3 offset() const { return _vPos; }
  void SetRandom(ShakeRandom random) { random_ = std::move(random); }

 private:
  void Place(Vec3 offset, bool fromRest);

  std::vector<Ref<RectTransform>> _tgtList;
  std::vector<Vec2> _tgtInitPosList;
  Vec3 _vPos{};
  ShakeMath math_;
  ShakeRandom random_;
};

}  // namespace nk
