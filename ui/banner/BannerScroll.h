// The banner carousel: a strip of picture pages from the banner table, those of this
// carousel's scene whose period holds the app's time, looping as a ring. It advances by
// itself after 5 s without a touch, can be dragged (a release settles on the nearest page)
// or stepped with two arrows, and shows a dot per page. A held page stops both the advance
// and the settling. It is built once, when it starts; each move of the strip takes 0.1 s on
// a sine ease-in.
//
// The pages are children of the strip, pageWidth apart; the strip stands so that the
// current page is centred, at def_pos. As the strip passes a page to the left the leftmost
// page moves to the right end, and the other way round, so there is always a page beside
// the current one.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/BannerTable.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"

namespace nk {

class BannerTableComponent;
class LongPressScroll;
class Tween;

class BannerScroll final : public Component {
 public:
  static constexpr float AutoTiming = 5.0f;
  static constexpr double kMoveSeconds = 0.1;
  // Seconds the strip must be still before it settles, and the speeds (units a second) of
  // "still" and of a drag.
  static constexpr float kSettleAfter = 0.1f;
  static constexpr float kStillSpeed = 30;
  static constexpr float kDragSpeed = 10;
  static constexpr Color kCurrentDot{1, 0.98039216f, 0.8235294f, 1};
  static constexpr Color kOtherDot{0.6666667f, 0.6666667f, 0.6666667f, 1};
  static constexpr float kDotY = -120;
  // The fixed form of the banner periods and of the time they are compared with.
  static constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss";

  // Set in the scene.
  std::string displayScene;
  Ref<GameObject> bannerTemplate;
  Ref<GameObject> bannerParent;
  Ref<Button> rightButton, leftButton;
  Ref<GameObject> selectImageTemplate;
  Ref<GameObject> selectImageParent;
  // The rectangle that holds the pages and moves; unset, this object's.
  Ref<RectTransform> strip;
  Ref<LongPressScroll> longPressScroll;
  // The banner table; unset, the DataTableManager's.
  Ref<BannerTableComponent> bannerTable;

  int bannerCount = 0;
  float pageWidth = 0;
  float margin = 46;
  // The pages, leftmost first, and the dots.
  std::deque<Ref<RectTransform>> itemList;
  std::vector<Ref<Image>> imageList;
  Vec2 def_pos;
  float timer = 0, notTouchTime = 0;
  // A drag is being settled; an arrow move runs; a page is held.
  bool isScroll = false, onButton = false, isPushBanner = false;
  int nowBanner = 0;
  // Per page, in page order.
  std::vector<std::string> imageId, url, display, titleKey;

  void OnClickRightButton();
  void OnClickLeftButton();
  void PushDownBanner();
  void PushUpBanner();

  bool built() const { return built_; }
  // The rows shown at now (in kTimeFormat) by the carousel of scene, in table order; a row
  // whose period does not read in that form is logged and left out.
  static std::vector<BannerTableData> ShownRows(const std::vector<BannerTableData>& rows, const std::string& now,
                                                std::string_view scene);
  // Where page i of n stands on the strip, and where the strip stands with page 0 centred.
  static float PageX(int i, int n, float pageWidth);
  static float HomeX(int n, float pageWidth);

  std::string Describe() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  enum class Move { None, Settle, Auto, Arrow };

  RectTransform& Strip();
  float StripX() { return Strip().anchoredPosition.x; }
  float Speed() const;
  void Build(const std::vector<BannerTableData>& rows);
  void AddPage(const BannerTableData& row, int i, int n);
  void ScrollStep();
  void Loop();
  void ShowDots();
  void Settle();
  void AutoStep();
  void Arrow(int direction);
  // Moves the strip to x; a move that runs is replaced (its end skipped).
  void MoveStrip(float x, Move kind, std::function<void()> onEnd);
  void StopMove();
  // Keeps the strip's coordinates near where it was built, however far the ring has turned.
  void Recentre();

  bool built_ = false;
  bool building_ = false;
  float homeX_ = 0;
  Move moving_ = Move::None;
  std::weak_ptr<Tween> move_;
};

}  // namespace nk
