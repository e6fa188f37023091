// The earlier template's value mover: from a start to a target over a duration along one of
// the TweenAnimFilter curves, stepped by the caller with each frame's time.
#pragma once

#include "foundation/legacy/TweenAnimFilter.h"
#include "platform/core/Math.h"

namespace nk {

struct MOVE_STATE {
  bool _isMove = false;
  Vec3 _prevMovePos;
  Vec3 _nextMovePos;
  // Seconds elapsed and the duration.
  float _frame = 0;
  float _maxFrame = 0;
  MoveType _moveType = MoveType::Linear;

  // Starts a move from prev to next over frame seconds.
  void setMove(Vec3 next, Vec3 prev, float frame, MoveType type);
  void setMove(float x, float y, float z, Vec3 prev, float frame, MoveType type) {
    setMove(Vec3(x, y, z), prev, frame, type);
  }
  // Advances by frameTime and returns the position; at the duration the move ends there,
  // and a duration of 0 gives the target at once.
  Vec3 update(float frameTime);
  bool isMove() const { return _isMove; }
  Vec3 getMovePos() const { return _nextMovePos; }
};

}  // namespace nk
