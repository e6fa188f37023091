// The eight screen points of the home model: anchored positions of its image (z 0).
#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace nk {

enum class MovePoint { Home, MenuCenter, MenuLeft, MenuLeftDown, MenuOutLeft, MenuOutLeftDown, AlarmCallDialog, Memory };

// The point's position; any other value gives (0, 0, 0).
constexpr Vec3 PositionOf(MovePoint point) {
  switch (point) {
    case MovePoint::Home: return {0, 570, 0};
    case MovePoint::MenuCenter: return {0, 420, 0};
    case MovePoint::MenuLeft: return {-200, 420, 0};
    case MovePoint::MenuLeftDown: return {-200, 320, 0};
    case MovePoint::MenuOutLeft: return {-1200, 420, 0};
    case MovePoint::MenuOutLeftDown: return {-1200, 320, 0};
    case MovePoint::AlarmCallDialog: return {0, 620, 0};
    case MovePoint::Memory: return {-200, 500, 0};
  }
  return {0, 0, 0};
}

// The point's name as the enumeration spells it, and back (false for no such name).
std::string_view NameOf(MovePoint point);
bool MovePointNamed(std::string_view name, MovePoint& point);

}  // namespace nk
