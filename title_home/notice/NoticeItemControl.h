// One row of the notice screen's lists, on each copy of a row template: a notice (title,
// its start of publication, a badge while unread) or a present (title, the end of its
// receiving period with "まで", a badge while not received, grey once received). A tap on
// an unread notice marks it read at once and asks the server to mark it too; the notice
// opens in "NoticeDialog" once the server has answered (at once when it was read). A tap
// on a present fetches its detail and opens "PresentDialog".
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/notice/NoticeContents.h"
#include "title_home/notice/PresentContents.h"

namespace nk {

class PresentInfoControl;

class NoticeItemControl final : public Cloneable<NoticeItemControl> {
 public:
  // Hours of twelve, without a marker: half past three in the afternoon shows 03:30.
  static constexpr std::string_view kDateFormat = "yyyy/MM/dd hh:mm";
  static constexpr std::string_view kUntil = "まで";

  Ref<Text> titleText;
  Ref<Text> dateText;
  Ref<GameObject> _newBedge;
  Ref<Button> button;
  Ref<Image> background;
  // The background of a received present.
  Color greyColor{0.8f, 0.78f, 0.76f, 1};
  // On present rows: the list the row belongs to.
  Ref<PresentInfoControl> presentInfoControl;

  // A notice row; callback runs when the row marks its notice read.
  void Init(std::shared_ptr<NoticeContents> notice, std::function<void()> callback);
  // A present row.
  void Init(std::shared_ptr<PresentContents> present);

  void SetReceiveNoticeBtn();
  void CallPresentDialog();
  // The present is received: no badge, grey, marked, and the list told.
  void PresentCallBack();

  const std::shared_ptr<NoticeContents>& notice() const { return notice_; }
  const std::shared_ptr<PresentContents>& present() const { return present_; }

  static std::string DateText(DateTime date);
  static std::string PresentDateText(const PresentContents& present);

  void RemapReferences(const CloneMap& map) override;

 private:
  void OnTap();
  void OpenNotice();
  Task<void> PostRead(int noticeId);
  Task<void> FetchDetail();

  std::shared_ptr<NoticeContents> notice_;
  std::shared_ptr<PresentContents> present_;
  std::function<void()> callback_;
};

}  // namespace nk
