// What a feature screen shows around its content, stated once by the screen: the title's
// text key, where the back button leads (a menu by type, with its transition), the help
// topic and its number of pages, and where the companion stands.
#pragma once

#include <optional>
#include <string_view>

#include "ui/menu/Menu.h"
#include "ui/menu/MenuTransition.h"
#include "ui/navigation/MovePoint.h"

namespace nk {

struct BackTarget {
  std::string_view menu;
  std::string_view transition;  // empty: the menu manager's default
};

// The back target of the menu of type M, with the transition of type T or the default one.
template <NamedMenu M>
constexpr BackTarget BackTo() {
  return {M::kMenuName, {}};
}
template <NamedMenu M, NamedTransition T>
constexpr BackTarget BackTo() {
  return {M::kMenuName, T::kTransitionName};
}

struct MenuChrome {
  std::string_view titleKey;
  BackTarget back;
  std::string_view helpKey;  // empty: no help button
  int helpPages = 0;
  std::optional<MovePoint> companion;  // none: the companion stays where it is
};

}  // namespace nk
