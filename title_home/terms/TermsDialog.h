// "TermsDialog" {"key", "url", "ishtml"}: a web page inside the app, under a header with the
// title of the text key "key". Once the open animation has ended, a copy of the web view
// template is made under the template's parent and loads "url", as an address or, when
// "ishtml" is true, as HTML text without a base address; its own back button is off and its
// frame is parentRect's rectangle. The close button removes the copy and closes the dialog.
// What a page that cannot be shown looks like is the web view's.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/terms/WebPages.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class Localize;
class WebView;

class TermsDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TermsDialog";

  struct Args {
    std::string key;
    std::string url;
    bool ishtml = false;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("key", self.key);
      v.Field("url", self.url);
      v.Field("ishtml", self.ishtml);
    }
  };

  // The inactive template that carries the web view; its copy is made under its parent.
  Ref<GameObject> webview;
  // The live copy while a page is shown.
  Ref<GameObject> instantiateObj;
  // The rectangle of the page.
  Ref<RectTransform> parentRect;
  Ref<Localize> header;

  // Opens the scene's "TermsDialog" on the page.
  static void OpenPage(Engine& engine, const WebPage& page);

  // The web view of the page shown, or null.
  WebView* view() const;

  void OnClickNo();

 protected:
  void OnInitialize(const Params& param) override;
  void OnOpenComplete() override;

 private:
  Task<void> OpenWebView(std::string url);
  void RemovePage();

  Args args_;
};

}  // namespace nk
