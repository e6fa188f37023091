/*
 * Moves a list of targets by one common offset, which ShakeMath works out at each Update. Offsets
 * are added to the positions SetInit recorded, so they do not pile up from step to step.
 */
#include "scenario/stage/Shake.h"

namespace nk {

void Shake::SetInit() {
  _tgtInitPosList.clear();
  // A target that is gone still gets an entry, which keeps both lists in step by index.
  for (const Ref<RectTransform>& target : _tgtList) _tgtInitPosList.push_back(target ? target->anchoredPosition : Vec2{});
}

void Shake::Place(Vec3 offset, bool fromRest) {
  for (std::size_t i = 0; i < _tgtList.size(); ++i) {
    RectTransform* target = _tgtList[i].get();
    if (!target) continue;
    const Vec2 rest = fromRest && i < _tgtInitPosList.size() ? _tgtInitPosList[i] : Vec2{};
    target->anchoredPosition = {rest.x + offset.x, rest.y + offset.y};
  }
}

void Shake::SetParam(float rx, float ry, float rz, float time, int num) {
  if (math_.Start({rx, ry, rz}, time, num)) return;
  _vPos = {};
  Place({}, false);
}

void Shake::Update(float dt) {
  if (!math_.running()) return;
  _vPos = math_.Step(dt, random_);
  // The step that ends the shake puts the targets exactly at rest.
  if (!math_.running()) {
    _vPos = {};
    Place({}, true);
    return;
  }
  Place(_vPos, true);
}

void Shake::Reset() { Place({}, true); }

void Shake::Init() {
  math_.Stop();
  _vPos = {};
  Place({}, true);
}

}  // namespace nk
