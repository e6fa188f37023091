/*
 * Runs the notice screen from its opening until it hides. Opening chooses the holding tab and
 * starts the request; the reply is split into three lists, which ShowNotices keeps and hands to
 * the list controls. Tabs don't depend on the reply and can be changed while it is awaited.
 * _noticeMenu holds the chosen tab's index plus one, with 0 for none.
 */
#include "title_home/notice/NoticeMenu.h"

#include <fmt/format.h>

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "title_home/home/HomeMenuManager.h"

namespace nk {

// Companion 7 gives "vo_07_2011" with presents and "vo_07_2010" without.
std::string NoticeMenu::VoiceName(int characterId, bool presents) {
  return fmt::format("vo_{:02d}_{}", characterId, presents ? 2011 : 2010);
}

NoticeMenu::NoticeMenu()
    : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<HomeMenuManager>(), .companion = MovePoint::MenuOutLeft}) {}

void NoticeMenu::InitializeScreen() {
  // Zero matches no tab, so the next choice isn't dropped by SelectTab as a repeat.
  _noticeMenu = 0;
  _holdingList.clear();
  _othersList.clear();
  _presentList.clear();
}

// The screen's object is live from here on, so its tasks can start.
void NoticeMenu::OnOpen() {
  OnHoldBtnClick();
  StartTask(GetNotice(), "NoticeMenu.GetNotice");
}

Task<void> NoticeMenu::GetNotice() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) {
    Log::Warning("NoticeMenu: no server client; the lists stay empty");
    co_return;
  }
  co_await access->PostCoroutine(Constants::Http::Of(engine()).API_GET_NOTICE, access->TokenBody(),
                                 WhileAlive(this, [this](const nlohmann::json& reply) {
                                   ShowNotices(NoticeReplies::ReadNotices(reply));
                                 }));
}

void NoticeMenu::ShowNotices(NoticeLists lists) {
  // The lists are stored before anything is shown, because the voice and the present icon below
  // both depend on whether _presentList is empty.
  _holdingList = std::move(lists.holding);
  _othersList = std::move(lists.others);
  _presentList = std::move(lists.presents);
  if (SoundManager* sound = SoundManager::InScene(engine()))
    sound->PlayVoice(VoiceName(UserStatusManager::Of(engine()).character_id, !_presentList.empty()));
  if (_newPresentIcon) _newPresentIcon->SetActive(!_presentList.empty());
  if (holdingInfo) holdingInfo->Initialize(_holdingList);
  if (othersInfo) {
    // These three calls are the same steps that Initialize runs for the holding list.
    othersInfo->SetList(_othersList);
    othersInfo->SetHoldInfoList();
    othersInfo->SetBadgeIconIsActive();
  }
  if (presentInfo) {
    presentInfo->SetList(_presentList);
    presentInfo->SetPresentInfoList();
  }
}

// Takes an index from 0 to 2. Choosing the current tab again returns at once, without loading
// pictures or playing the sound.
void NoticeMenu::SelectTab(int tab) {
  if (_noticeMenu == tab + 1) return;
  const std::array<Ref<Image>, 3> buttons = {_holdBtn, _othersBtn, _presentBtn};
  const std::array<Ref<GameObject>, 3> pages = {_holdMenu, _othersMenu, _presentMenu};
  const std::uint64_t selection = ++selection_;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const std::string_view address = static_cast<int>(i) == tab ? kTabOn[i] : kTabOff[i];
    if (buttons[i]) StartTask(LoadTabSprite(buttons[i], std::string(address), selection), "NoticeMenu.LoadTabSprite");
  }
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == tab);
  // Tabs 0 and 1 hold notices, so the receive button is shown only on tab 2, after the present
  // list has been called to update.
  if (tab < 2) {
    if (_receiveBtn) _receiveBtn->gameObject().SetActive(false);
  } else {
    if (presentInfo) presentInfo->OnAllReceiveBtn();
    if (_receiveBtn) _receiveBtn->gameObject().SetActive(true);
  }
  _noticeMenu = tab + 1;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    // The colour follows the page's active state, so this loop has to come after the pages are
    // switched. A tab without a page gets the off colour.
    const bool on = pages[i] && pages[i]->activeSelf();
    for (Text* text : buttons[i]->gameObject().GetComponentsInChildren<Text>(Inactive::Include))
      text->SetColor(on ? tabButtonTextColorOn : tabButtonTextColorOff);
  }
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(std::string(kTabSound));
}

// Pictures can arrive in a different order from the choices. If choice 1 is still loading when
// choice 2 raises selection_ to 2, its late picture carries 1, fails the comparison and is
// dropped. A load that yields no sprite leaves the image as it is.
Task<void> NoticeMenu::LoadTabSprite(Ref<Image> image, std::string address, std::uint64_t selection) {
  SpritePtr sprite = co_await LoadCatalogSprite(engine(), std::move(address));
  if (sprite && image && selection == selection_) image->SetSprite(std::move(sprite));
}

void NoticeMenu::OnHide() {
  if (holdingInfo) holdingInfo->HoldingInfoListDestroy();
  if (othersInfo) othersInfo->OthersInfoListDestroy();
  if (presentInfo) presentInfo->PresentInfoListDestroy();
}

}  // namespace nk
