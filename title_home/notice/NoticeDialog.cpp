/*
 * Shows a notice in two stages. Initialising takes the notice from the arguments, drops the page
 * of an earlier notice and sets the title; the end of the opening starts the task that copies the
 * template and loads the page. The copy held in instantiateObj is what the methods share, so
 * removing it also ends a fade in progress.
 */
#include "title_home/notice/NoticeDialog.h"

#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "platform/webview/WebView.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

std::string NoticeDialog::PageUrl(Engine& engine, int noticeId) {
  return Constants::Http::Of(engine).API_NOTICE + std::to_string(noticeId);
}

void NoticeDialog::OnInitialize(const Params& param) {
  const Args args = ReadArgs<Args>(param);
  if (!args.notice) return;
  notice_ = args.notice;
  RemovePage();
  gameObject().SetActive(true);
  SetHoldNoticeBody();
}

void NoticeDialog::SetHoldNoticeBody() {
  if (titleText && notice_) titleText->SetText(notice_->GetTitle());
}

void NoticeDialog::OnOpenComplete() {
  if (notice_) StartTask(OpenWebView(), "NoticeDialog.OpenWebView");
}

Task<void> NoticeDialog::OpenWebView() {
  if (!webview) {
    Log::Error("NoticeDialog: no web view template");
    co_return;
  }
  RemovePage();
  GameObject& copy = GameObject::Instantiate(*webview, webview->parent());
  instantiateObj = &copy;
  copy.SetActive(true);
  WebView* page = copy.GetComponent<WebView>();
  if (!page) {
    Log::Error("NoticeDialog: the template carries no web view");
    co_return;
  }
  page->Load(PageUrl(engine(), notice_->GetId()));
  // Alpha 0 hides the page during the waits below, until it has been given its frame.
  page->SetAlpha(0);
  page->SetBackButton(WebBackButton::Hidden);
  page->SetBackgroundColor(Color(1, 1, 1, 0));
  co_await NextFrame();
  // The frame is taken from the area only when the dialog no longer reports an animation.
  co_await While([this] { return IsAnimation(); });
  if (area) page->SetFrame(*area);
  co_await NextFrame();
  // The page fades in over the dialog once it stands in its frame.
  const double start = engine().time().time;
  for (;;) {
    // The view is looked up again each frame, because the close button can remove the copy during
    // the fade.
    WebView* shown = view();
    if (!shown) co_return;
    // With a fade of 0.2 s, 0.05 s after the start gives t = 0.25; from 0.2 s on, alpha is held at
    // 1 and the task ends.
    const float t = static_cast<float>((engine().time().time - start) / kFadeSeconds);
    shown->SetAlpha(t >= 1 ? 1 : t);
    if (t >= 1) co_return;
    co_await NextFrame();
  }
}

WebView* NoticeDialog::view() const { return instantiateObj ? instantiateObj->GetComponent<WebView>() : nullptr; }

void NoticeDialog::RemovePage() {
  if (instantiateObj) instantiateObj->Destroy();
  instantiateObj = nullptr;
}

void NoticeDialog::SetButtonAction() {
  if (IsClosing()) return;
  RemovePage();
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
