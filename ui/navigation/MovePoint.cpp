/*
 * Turns points into names and back through one table indexed by the enumerator's value, so kNames
 * must keep the order of MovePoint.
 */
#include "ui/navigation/MovePoint.h"

#include <array>

namespace nk {
namespace {

constexpr std::array<std::string_view, 8> kNames = {"Home",        "MenuCenter",      "MenuLeft",        "MenuLeftDown",
                                                    "MenuOutLeft", "MenuOutLeftDown", "AlarmCallDialog", "Memory"};

}  // namespace

std::string_view NameOf(MovePoint point) {
  const auto i = static_cast<std::size_t>(point);
  // A negative value becomes a huge index and also gives "?".
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

bool MovePointNamed(std::string_view name, MovePoint& point) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] != name) continue;
    point = static_cast<MovePoint>(i);
    return true;
  }
  // An unknown name leaves point unchanged.
  return false;
}

}  // namespace nk
