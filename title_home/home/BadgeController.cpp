/*
 * Brings the badge states of the user status onto the dots. BadgeInitialize sets them together;
 * the Push methods hide single dots and, except for the programme's, zero the states behind them.
 * The drawer's dot is worked out from the stored states, not from the other dots.
 */
#include "title_home/home/BadgeController.h"

#include <fmt/format.h>

#include "foundation/status/UserStatusManager.h"

namespace nk {
namespace {

bool Shown(const Ref<GameObject>& badge) { return badge && badge->activeSelf(); }

}  // namespace

void BadgeController::SetBadge(const Ref<GameObject>& badge, int badgeState) {
  if (!badge) return;
  // Two exact comparisons instead of a conversion to bool, which would turn a state of 2 into a
  // shown dot.
  if (badgeState == 0) badge->SetActive(false);
  if (badgeState == 1) badge->SetActive(true);
}

void BadgeController::SetBadge(const Ref<GameObject>& badge, bool badgeState) {
  if (badge) badge->SetActive(badgeState);
}

void BadgeController::BadgeInitialize() {
  UserStatusManager& status = UserStatusManager::Of(engine());
  SetBadge(memoryBadge, status.badges_memory);
  SetBadge(shopBadge, status.badges_shop);
  SetBadge(infoBadge, status.badges_info);
  const bool claimable = status.badges_menu();
  for (const Ref<GameObject>& dot : programBadge) SetBadge(dot, claimable);
  SetMenuBadge();
}

void BadgeController::SetMenuBadge() {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  const std::array<int, 3> states = {status.badges_info, status.badges_memory, status.badges_shop};
  if (std::ranges::any_of(states, [](int s) { return s == 1; })) return SetBadge(menuBadge, true);
  // States 0, 0 and 2 match neither line, so the dot stays as it was; 1, 0 and 2 show it.
  if (std::ranges::all_of(states, [](int s) { return s == 0; })) SetBadge(menuBadge, false);
}

void BadgeController::PushMemory() {
  UserStatusManager::Of(engine()).badges_memory = 0;
  SetBadge(memoryBadge, false);
}

void BadgeController::PushShop() {
  UserStatusManager::Of(engine()).badges_shop = 0;
  SetBadge(shopBadge, false);
}

void BadgeController::PushInfo() {
  UserStatusManager& status = UserStatusManager::Of(engine());
  status.badges_info = 0;
  status.badges_present = 0;
  SetBadge(infoBadge, false);
}

void BadgeController::PushProgram() {
  // No state is cleared here: the programme's is asked of the status anew, so the dots return at
  // the next BadgeInitialize while something can be claimed.
  for (const Ref<GameObject>& dot : programBadge) SetBadge(dot, false);
}

std::string BadgeController::Describe() const {
  return fmt::format("memory {} shop {} info {} program {} menu {}", Shown(memoryBadge), Shown(shopBadge),
                     Shown(infoBadge), Shown(programBadge[0]), Shown(menuBadge));
}

}  // namespace nk
