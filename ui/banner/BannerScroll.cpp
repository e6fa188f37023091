/*
 * Shows a scene's current banners as an endless strip of pages. Start asks for the table and Build
 * makes the pages once the rows arrive; until then, and with fewer than two pages, Update does
 * nothing. Each frame then turns the ring of pages, colours the dots, settles a dragged strip on a
 * page and, after a quiet spell, moves on by itself. The turning, the settling and the moves all
 * work from def_pos.x, the resting place of the current page. At most one tween moves the strip,
 * and moving_ says which kind.
 */
#include "ui/banner/BannerScroll.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/BannerTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/AnchorTween.h"
#include "ui/banner/LongPressScroll.h"
#include "ui/banner/OpenWebPage.h"

namespace nk {
namespace {

// Pages the ring may turn away from where it was built before its coordinates are moved back.
constexpr float kRecentrePages = 64;

// The image is held as a Ref because the page may be gone when the load ends.
Task<void> ShowPicture(Engine& engine, Ref<Image> image, std::string address) {
  SpritePtr sprite = co_await LoadCatalogSprite(engine, std::move(address));
  if (image && sprite) image->SetSprite(std::move(sprite));
}

}  // namespace

std::vector<BannerTableData> BannerScroll::ShownRows(const std::vector<BannerTableData>& rows, const std::string& now,
                                                     std::string_view scene) {
  std::vector<BannerTableData> shown;
  for (const BannerTableData& row : rows) {
    // Checked before the text comparison below, which needs padded values: an unpadded "9:00"
    // would sort after "10:00".
    if (!ParseDateTimeExact(row.active_start, kTimeFormat) || !ParseDateTimeExact(row.active_end, kTimeFormat)) {
      Log::Warning("Banner {}: its period \"{}\" to \"{}\" is not of the form {}; it is not shown", row.image_id,
                   row.active_start, row.active_end, kTimeFormat);
      continue;
    }
    // The fixed-width form makes an ordinal comparison chronological.
    if (row.scene != scene || now < row.active_start || now > row.active_end) continue;
    shown.push_back(row);
  }
  return shown;
}

// With a width of 100, three pages stand at -100, 0 and 100; four stand at -200, -100, 0 and 100,
// one more on the left.
float BannerScroll::PageX(int i, int n, float pageWidth) {
  return pageWidth * static_cast<float>(i) - pageWidth * static_cast<float>(n) / 2 + (n % 2 == 1 ? pageWidth / 2 : 0);
}

// The strip position that brings page 0 to x 0: with a width of 100 it is 100 for three pages and
// 200 for four.
float BannerScroll::HomeX(int n, float pageWidth) {
  if (n <= 0) return 0;
  return n % 2 == 1 ? PageX(n - 1, n, pageWidth) : -PageX(0, n, pageWidth);
}

RectTransform& BannerScroll::Strip() {
  if (!strip) strip = &RectTransform::Require(gameObject());
  return *strip;
}

float BannerScroll::Speed() const { return longPressScroll ? longPressScroll->velocity().x : 0; }

void BannerScroll::Start() {
  if (built_ || building_) return;
  // Set before the checks and not cleared after a failure, so a later Start does not ask for the
  // table again.
  building_ = true;
  if (!bannerTemplate) {
    Log::Error("BannerScroll '{}' has no page template", gameObject().Path());
    return;
  }
  const RectTransform* page = RectTransform::Find(*bannerTemplate);
  pageWidth = (page ? page->rect().width : 0) + margin;
  BannerTableComponent* table = bannerTable.get();
  if (!table)
    if (DataTableManager* tables = DataTableManager::InScene(engine())) table = &tables->BannerTableComponent();
  if (!table) {
    Log::Error("BannerScroll '{}' finds no banner table", gameObject().Path());
    return;
  }
  table->Get(WhileAlive(this, [this](BannerTable& loaded) { Build(loaded.list); }));
}

void BannerScroll::Build(const std::vector<BannerTableData>& rows) {
  if (built_) return;
  built_ = true;
  const std::string now = FormatDateTime(RepositoryManager::ServerNow(engine()), kTimeFormat);
  const std::vector<BannerTableData> shown = ShownRows(rows, now, displayScene);
  const int n = static_cast<int>(shown.size());
  bannerCount = n;
  nowBanner = 0;
  for (int i = 0; i < n; ++i) AddPage(shown[static_cast<std::size_t>(i)], i, n);
  Strip().anchoredPosition.x = HomeX(n, pageWidth);
  def_pos = Strip().anchoredPosition;
  homeX_ = def_pos.x;
  if (longPressScroll) {
    longPressScroll->GetBanner();
    if (n < 2) longPressScroll->SetEnabled(false);
  }
  for (const Ref<Button>& arrow : {rightButton, leftButton})
    if (arrow && n < 2) arrow->gameObject().SetActive(false);
  ShowDots();
  Log::Info("Banners of {}: {} shown", displayScene, n);
}

void BannerScroll::AddPage(const BannerTableData& row, int i, int n) {
  GameObject& page = GameObject::Instantiate(*bannerTemplate, &Strip().gameObject());
  page.SetName(fmt::format("{}{}", bannerTemplate->name(), i));
  page.SetActive(true);
  RectTransform& rect = RectTransform::Require(page);
  rect.anchoredPosition.x = PageX(i, n, pageWidth);
  if (OpenWebPage* link = page.GetComponent<OpenWebPage>()) {
    link->url = row.url;
    link->display = row.display;
    link->titleKey = row.title;
  }
  // Loop rotates itemList as the strip moves, while the lists below and imageList keep the row
  // order; nowBanner is an index into those, not into itemList.
  itemList.push_back(&rect);
  imageId.push_back(row.image_id);
  url.push_back(row.url);
  display.push_back(row.display);
  titleKey.push_back(row.title);
  if (Image* picture = page.GetComponentInChildren<Image>())
    StartTask(ShowPicture(engine(), picture, row.image_id), "banner picture");

  if (!selectImageTemplate || !selectImageParent) return;
  GameObject& dot = GameObject::Instantiate(*selectImageTemplate, selectImageParent.get());
  dot.SetName(fmt::format("{}{}", selectImageTemplate->name(), i));
  dot.SetActive(true);
  // Here margin is the spacing of the dots: with 20, three dots stand at -20, 0 and 20.
  RectTransform::Require(dot).anchoredPosition =
      Vec2(margin * static_cast<float>(i) + margin / 2 - margin * static_cast<float>(n) / 2, kDotY);
  imageList.push_back(dot.GetComponent<Image>());
}

void BannerScroll::Update() {
  if (!built_ || bannerCount < 2) return;
  // A finger on the strip takes over from a move that runs.
  if (longPressScroll && longPressScroll->isDrag() && moving_ != Move::None) StopMove();
  ScrollStep();
  AutoStep();
  if (longPressScroll && !longPressScroll->enabled()) longPressScroll->SetEnabled(true);
}

// Loop goes first to bring def_pos and nowBanner up to date; Recentre goes last, so that a move
// just begun by Settle holds it back.
void BannerScroll::ScrollStep() {
  if (itemList.empty()) return;
  Loop();
  ShowDots();
  Settle();
  Recentre();
}

// Keeps def_pos.x level with the strip or less than a page above it. From rest at 100 with a width
// of 100, a strip at 60 takes def_pos.x to 0 in the first test and back to 100 in the second; only
// at 0 does the page stay turned. The other way, 101 already makes it 200. A strip that jumps
// several pages is caught up over several frames.
void BannerScroll::Loop() {
  const float ring = pageWidth * static_cast<float>(itemList.size());
  if (StripX() < def_pos.x) {
    Ref<RectTransform> head = itemList.front();
    itemList.pop_front();
    if (head) head->anchoredPosition.x += ring;
    itemList.push_back(head);
    def_pos.x -= pageWidth;
    nowBanner = (nowBanner + 1) % bannerCount;
  }
  if (StripX() > def_pos.x) {
    Ref<RectTransform> tail = itemList.back();
    itemList.pop_back();
    if (tail) tail->anchoredPosition.x -= ring;
    itemList.push_front(tail);
    def_pos.x += pageWidth;
    nowBanner = (nowBanner + bannerCount - 1) % bannerCount;
  }
}

void BannerScroll::ShowDots() {
  for (std::size_t i = 0; i < imageList.size(); ++i)
    if (imageList[i]) imageList[i]->SetColor(static_cast<int>(i) == nowBanner ? kCurrentDot : kOtherDot);
}

void BannerScroll::Settle() {
  const float v = Speed();
  if (std::fabs(v) <= kStillSpeed && !onButton && isScroll && !isPushBanner) {
    if (moving_ == Move::Settle) return;
    timer += engine().time().deltaTime;
    if (timer < kSettleAfter) return;
    const float x = StripX();
    float target = def_pos.x;
    if (x >= 0 && x - def_pos.x > pageWidth / 2) {
      target = def_pos.x + pageWidth;
    } else if (def_pos.x - x > pageWidth / 2) {
      target = def_pos.x - pageWidth;
    }
    MoveStrip(target, Move::Settle, [this] { isScroll = false; });
    timer = 0;
    return;
  }
  if (std::fabs(v) >= kDragSpeed) {
    timer = 0;
    notTouchTime = 0;
    isScroll = true;
  }
}

// Only quiet time counts: a speed other than exactly 0, an unsettled drag, an arrow move or a held
// banner starts the wait again.
void BannerScroll::AutoStep() {
  if (Speed() != 0 || isScroll || onButton || isPushBanner) {
    notTouchTime = 0;
    return;
  }
  if (moving_ == Move::Auto) return;
  notTouchTime += engine().time().deltaTime;
  if (notTouchTime < AutoTiming) return;
  MoveStrip(def_pos.x - pageWidth, Move::Auto, [this] { notTouchTime = 0; });
}

void BannerScroll::OnClickRightButton() { Arrow(+1); }

void BannerScroll::OnClickLeftButton() { Arrow(-1); }

// +1: the next page (the strip moves left), -1: the previous one; the other arrow waits.
void BannerScroll::Arrow(int direction) {
  if (onButton || bannerCount < 2) return;
  onButton = true;
  notTouchTime = 0;
  Ref<Button> other = direction > 0 ? leftButton : rightButton;
  if (other) other->SetInteractable(false);
  MoveStrip(def_pos.x - static_cast<float>(direction) * pageWidth, Move::Arrow, [this, other] {
    if (other) other->SetInteractable(true);
    onButton = false;
  });
}

void BannerScroll::MoveStrip(float x, Move kind, std::function<void()> onEnd) {
  StopMove();
  moving_ = kind;
  const Vec2 target(x, def_pos.y);
  Ref<RectTransform> moved(&Strip());
  Tween& tween = MoveAnchored(Strip(), target, kMoveSeconds)
                     .SetEase(Ease::InSine)
                     .OnComplete(WhileAlive(this, [this, moved, target, onEnd = std::move(onEnd)] {
                       moving_ = Move::None;
                       if (longPressScroll) longPressScroll->StopMovement();
                       // Loop counts a move to the left only when the strip reaches the target, so
                       // it is put there exactly.
                       if (moved) moved->anchoredPosition = target;
                       if (onEnd) onEnd();
                     }));
  move_ = tween.weak_from_this();
}

// Does the clean-up of a move cut short, such as giving the arrows back. After a stopped settling
// isScroll stays set, so Settle tries again.
void BannerScroll::StopMove() {
  if (auto running = move_.lock()) running->Kill();
  move_.reset();
  if (moving_ == Move::Arrow) {
    for (const Ref<Button>& arrow : {rightButton, leftButton})
      if (arrow) arrow->SetInteractable(true);
    onButton = false;
  }
  if (moving_ == Move::Auto) notTouchTime = 0;
  moving_ = Move::None;
}

// Keeps endless turning from growing the coordinates until floats lose precision. Strip and pages
// shift by opposite amounts, so nothing moves on screen: with a width and home of 100, after 64
// pages def_pos.x is -6300, the strip gains 6400 and each page loses 6400. It waits for rest
// because a running move heads for a fixed position.
void BannerScroll::Recentre() {
  if (moving_ != Move::None || isScroll || Speed() != 0) return;
  if (std::fabs(def_pos.x - homeX_) < kRecentrePages * pageWidth) return;
  const float shift = homeX_ - def_pos.x;
  Strip().anchoredPosition.x += shift;
  def_pos.x += shift;
  for (const Ref<RectTransform>& page : itemList)
    if (page) page->anchoredPosition.x -= shift;
}

void BannerScroll::PushDownBanner() {
  // While this is set, neither Settle nor AutoStep starts a move.
  isPushBanner = true;
  Log::Debug("PushDownBanner isScroll={}", isScroll);
}

void BannerScroll::PushUpBanner() {
  isPushBanner = false;
  Log::Debug("PushUpBanner isScroll={}", isScroll);
}

std::string BannerScroll::Describe() const {
  return fmt::format("{} of {} banners, home {:.0f}{}{}{}", nowBanner, bannerCount, def_pos.x, isScroll ? " settling" : "",
                     onButton ? " arrow" : "", isPushBanner ? " held" : "");
}

}  // namespace nk
