// The red dots of the home screen: something new waits in the memories, the shop, the
// notices, the mission programme (two dots, always alike), or somewhere in the side drawer.
// The states are the user status's badge values: 1 shows a dot, 0 hides it, and any other
// value leaves it as it is.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class BadgeController final : public Component {
 public:
  Ref<GameObject> memoryBadge, shopBadge, infoBadge, menuBadge;
  std::array<Ref<GameObject>, 2> programBadge;

  // After the missions have been read: the three dots, the programme's by the claimable
  // missions, and the drawer's.
  void BadgeInitialize();
  static void SetBadge(const Ref<GameObject>& badge, int badgeState);
  static void SetBadge(const Ref<GameObject>& badge, bool badgeState);
  // Shown when the notices, the memories or the shop have something new, hidden when none
  // has; the presents and the programme do not count.
  void SetMenuBadge();

  // The buttons' clicks clear what the user has just seen; the drawer's dot waits for the
  // next BadgeInitialize.
  void PushMemory();
  void PushShop();
  void PushInfo();
  void PushProgram();

  std::string Describe() const override;
};

}  // namespace nk
