/*
 * Shows one web page per opening. The arguments are stored at initialization, but the page is
 * built by a task started from OnOpenComplete, which waits for the animation before copying the
 * template. instantiateObj links the steps: OpenWebView sets it, view() reads it, and RemovePage
 * destroys and clears it.
 */
#include "title_home/terms/TermsDialog.h"

#include "foundation/master/Localize.h"
#include "platform/core/Log.h"
#include "platform/webview/WebView.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void TermsDialog::OpenPage(Engine& engine, const WebPage& page) {
  UIDialogManager::OpenInScene<TermsDialog>(engine, {.key = page.key, .url = page.url, .ishtml = page.isHtml});
}

void TermsDialog::OnInitialize(const Params& param) {
  args_ = ReadArgs<Args>(param);
  RemovePage();
  if (header) header->UpdateKey(args_.key);
  gameObject().SetActive(true);
}

void TermsDialog::OnOpenComplete() { StartTask(OpenWebView(args_.url), "TermsDialog.OpenWebView"); }

// The text is taken by value, so the task keeps its own copy across the waits.
Task<void> TermsDialog::OpenWebView(std::string url) {
  co_await NextFrame();
  co_await While([this] { return IsAnimation(); });
  if (!webview) {
    Log::Error("TermsDialog: no web view template");
    co_return;
  }
  RemovePage();
  GameObject* under = webview->parent();
  GameObject& copy = GameObject::Instantiate(*webview, under);
  // Recorded before the component check, so RemovePage can also destroy a copy that turned out to
  // have no web view.
  instantiateObj = &copy;
  copy.SetActive(true);
  WebView* view = copy.GetComponent<WebView>();
  if (!view) {
    Log::Error("TermsDialog: the template carries no web view");
    co_return;
  }
  if (args_.ishtml) {
    view->LoadHtml(std::move(url));
  } else {
    view->Load(std::move(url));
  }
  view->SetBackButton(WebBackButton::Hidden);
  if (parentRect) view->SetFrame(*parentRect);
}

WebView* TermsDialog::view() const { return instantiateObj ? instantiateObj->GetComponent<WebView>() : nullptr; }

void TermsDialog::RemovePage() {
  if (instantiateObj) instantiateObj->Destroy();
  instantiateObj = nullptr;
}

void TermsDialog::OnClickNo() {
  if (IsClosing()) return;
  RemovePage();
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
