/*
 * Fills a row with a notice or a present and carries out its tap. Each Init sets one of notice_
 * and present_ and clears the other, and OnTap takes its path from the one that is set. A read
 * notice opens at once, while an unread notice and a present first go through a server request
 * whose reply opens the dialog. The row shares its notice or present with the list, so marks set
 * here are seen there too.
 */
#include "title_home/notice/NoticeItemControl.h"

#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "platform/text/DateTimeFormat.h"
#include "title_home/notice/NoticeDialog.h"
#include "title_home/notice/NoticeReplies.h"
#include "title_home/notice/PresentDialog.h"
#include "title_home/notice/PresentInfoControl.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
std::string NoticeItemControl::DateText(DateTime date) { return FormatDateTime(date, kDateFormat); }

// A present without an end gets an empty text; one that ends at 15:30 gets a text ending in
// "03:30まで".
std::string NoticeItemControl::PresentDateText(const PresentContents& present) {
  if (!present.ActiveEnd) return {};
  return DateText(*present.ActiveEnd) + std::string(kUntil);
}

void NoticeItemControl::Init(std::shared_ptr<NoticeContents> notice, std::function<void()> callback) {
  notice_ = std::move(notice);
  present_ = nullptr;
  callback_ = std::move(callback);
  if (titleText) titleText->SetText(notice_->GetTitle());
  if (dateText) dateText->SetText(DateText(notice_->GetInfoDate()));
  if (_newBedge) _newBedge->SetActive(!notice_->GetReceiveFlg());
  if (button) {
    // Old listeners go first, so that a row initialised again still runs OnTap once per tap.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(WhileAlive(this, [this] { OnTap(); }));
  }
}

void NoticeItemControl::Init(std::shared_ptr<PresentContents> present) {
  present_ = std::move(present);
  notice_ = nullptr;
  callback_ = nullptr;
  if (titleText) titleText->SetText(present_->Title);
  if (dateText) dateText->SetText(PresentDateText(*present_));
  if (_newBedge) _newBedge->SetActive(!present_->ReceiveFlg);
  if (background && present_->ReceiveFlg) background->SetColor(greyColor);
  if (button) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(WhileAlive(this, [this] { OnTap(); }));
  }
}

void NoticeItemControl::OnTap() {
  if (notice_) return SetReceiveNoticeBtn();
  if (present_) CallPresentDialog();
}

void NoticeItemControl::OpenNotice() { UIDialogManager::OpenInScene<NoticeDialog>(engine(), {.notice = notice_}); }

void NoticeItemControl::SetReceiveNoticeBtn() {
  if (!notice_) return;
  if (notice_->GetReceiveFlg()) return OpenNotice();
  if (_newBedge) _newBedge->SetActive(false);
  StartTask(PostRead(notice_->GetId()), "NoticeItemControl.PostRead");
  // The mark must be set before the callback runs: the list's callback looks through the same
  // notices for unread ones and would otherwise still count this one.
  notice_->SetReceiveFlg();
  if (callback_) callback_();
}

Task<void> NoticeItemControl::PostRead(int noticeId) {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) {
    Log::Warning("NoticeItemControl: no server client; notice {} is not marked read", noticeId);
    co_return;
  }
  HttpAccess::Json request = access->TokenBody();
  request["notice_id"] = noticeId;
  // Only the reply callback opens the notice; the error callback just logs the code. The request
  // can outlast the row, since the list clears its rows when the screen hides, so the reply
  // callback is bound to the row's life.
  co_await access->PostCoroutine(
      Constants::Http::Of(engine()).API_SET_USER_NOTICE, std::move(request),
      WhileAlive(this, [this](const nlohmann::json&) { OpenNotice(); }),
      [](std::int64_t code) { Log::Info("error code:{}", code); });
}

void NoticeItemControl::CallPresentDialog() {
  if (present_) StartTask(FetchDetail(), "NoticeItemControl.FetchDetail");
}

Task<void> NoticeItemControl::FetchDetail() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  HttpAccess::Json request = access->TokenBody();
  request["present_id"] = present_->ID;
  co_await access->PostCoroutine(Constants::Http::Of(engine()).API_GET_PRESENT_DETAIL, std::move(request),
                                 WhileAlive(this, [this](const nlohmann::json& reply) {
                                   // The detail is written into the present that the row and the
                                   // list already share. If it can't be read, no dialog opens.
                                   if (!NoticeReplies::ReadPresentDetail(reply, *present_)) return;
                                   UIDialogManager::OpenInScene<PresentDialog>(
                                       engine(), {.row = this, .present = present_});
                                 }));
}

void NoticeItemControl::PresentCallBack() {
  if (_newBedge) _newBedge->SetActive(false);
  if (background) background->SetColor(greyColor);
  // The present is marked before the list is called, so the list finds it received when it looks
  // at the shared object. A row without a list stops after updating itself.
  if (present_) present_->ReceiveFlg = true;
  if (!presentInfoControl) return;
  presentInfoControl->OnAllReceiveBtn();
  presentInfoControl->SetPresentIconIsActive();
}

// Covers the references to the row's own parts, which a copy must not share with the template.
// presentInfoControl is left out and keeps naming the list.
void NoticeItemControl::RemapReferences(const CloneMap& map) {
  map.Remap(titleText);
  map.Remap(dateText);
  map.Remap(_newBedge);
  map.Remap(button);
  map.Remap(background);
}

}  // namespace nk
