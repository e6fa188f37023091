// "NoticeDialog" {"NoticeContents"}: a notice's page in the web view, under the notice's
// title. Once the dialog has opened, a copy of the web view template loads the server's
// notice page for the notice's id and fades in over the dialog's page area; the close
// button removes it and closes the dialog.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/notice/NoticeContents.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class WebView;

class NoticeDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "NoticeDialog";
  static constexpr float kFadeSeconds = 0.2f;

  struct Args {
    std::shared_ptr<NoticeContents> notice;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("NoticeContents", self.notice);
    }
  };

  Ref<Text> titleText;
  // The inactive template that carries the web view; its copy is made under its parent.
  Ref<GameObject> webview;
  Ref<RectTransform> area;
  Ref<GameObject> instantiateObj;

  // The page of a notice: the server's notice page with the id in decimal.
  static std::string PageUrl(Engine& engine, int noticeId);

  WebView* view() const;
  const std::shared_ptr<NoticeContents>& notice() const { return notice_; }
  void SetButtonAction();

 protected:
  void OnInitialize(const Params& param) override;
  void OnOpenComplete() override;

 private:
  void SetHoldNoticeBody();
  Task<void> OpenWebView();
  void RemovePage();

  std::shared_ptr<NoticeContents> notice_;
};

}  // namespace nk
