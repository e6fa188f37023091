/*
 * Moves all three axes by one shared eased factor; setMove rewinds the clock that update advances.
 */
#include "foundation/legacy/MOVE_STATE.h"

namespace nk {

void MOVE_STATE::setMove(Vec3 next, Vec3 prev, float frame, MoveType type) {
  _nextMovePos = next;
  _prevMovePos = prev;
  _maxFrame = frame;
  _moveType = type;
  _frame = 0;
  _isMove = true;
}

Vec3 MOVE_STATE::update(float frameTime) {
  _frame += frameTime;
  if (_frame >= _maxFrame) {
    _frame = _maxFrame;
    _isMove = false;
  }
  // Has to come before the division: with a duration of 0 the rate would be 0 / 0.
  if (_maxFrame <= 0) return _nextMovePos;
  const float f = TweenAnimFilter(_frame / _maxFrame, _moveType);
  return {_prevMovePos.x + f * (_nextMovePos.x - _prevMovePos.x), _prevMovePos.y + f * (_nextMovePos.y - _prevMovePos.y),
          _prevMovePos.z + f * (_nextMovePos.z - _prevMovePos.z)};
}

}  // namespace nk
