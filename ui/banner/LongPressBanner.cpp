/*
 * Turns pointer events on a page into hold and release calls on the carousel, and from Update into
 * repeated onLongPress firings. A press first waits in waitingSince_, then becomes isPressed_ with
 * a deadline in nextTime, and EndPress clears both flags and tells the carousel. A release during
 * a drag can be left to the scroll view, which then calls EndPress itself.
 */
#include "ui/banner/LongPressBanner.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "ui/banner/BannerScroll.h"
#include "ui/banner/LongPressScroll.h"

namespace nk {
namespace {

// Frame times that land on a deadline, up to their rounding, meet it.
constexpr double kDeadlineSlack = 1e-6;

BannerScroll* CarouselOf(const LongPressBanner& page) {
  const GameObject* parent = page.parentObj ? page.parentObj.get() : page.gameObject().parent();
  return parent ? parent->GetComponent<BannerScroll>() : nullptr;
}

}  // namespace

double LongPressBanner::Now() const { return engine().time().realtimeSinceStartup; }

void LongPressBanner::OnPpushDown() {
  if (BannerScroll* carousel = CarouselOf(*this)) carousel->PushDownBanner();
}

void LongPressBanner::OnPpushUp() {
  if (BannerScroll* carousel = CarouselOf(*this)) carousel->PushUpBanner();
}

void LongPressBanner::EndPress() {
  isPressed_ = false;
  waitingSince_ = -1;
  OnPpushUp();
}

void LongPressBanner::OnPointerDown(PointerEventData& /*e*/) {
  OnPpushDown();
  if (callEventFirstPress) onLongPress.Invoke();
  waitingSince_ = Now();
}

void LongPressBanner::OnPointerUp(PointerEventData& /*e*/) {
  if (isPressed_) {
    if (!scroll) scroll = gameObject().scene().FindObjectOfType<LongPressScroll>();
    // Returning here leaves isPressed_ set, so Update goes on firing until the drag ends.
    if (scroll && scroll->CheckPressedStill(*this)) return;  // the end of the drag releases it
  }
  EndPress();
}

void LongPressBanner::Update() {
  const double now = Now();
  // With the default intervals, a press at 10.0 becomes pressed at 10.5 and sets nextTime to 10.6,
  // so the check below first fires at 10.6 and not in this same update.
  if (waitingSince_ >= 0 && now - waitingSince_ + kDeadlineSlack >= intervalInit) {
    waitingSince_ = -1;
    isPressed_ = true;
    nextTime = now + intervalAction;
  }
  if (!isPressed_ || now + kDeadlineSlack < nextTime) return;
  onLongPress.Invoke();
  // The next deadline counts from this frame and not from the old deadline, so a slow frame gives
  // one firing instead of a burst to catch up.
  nextTime = now + intervalAction;
}

void LongPressBanner::RemapReferences(const CloneMap& map) {
  map.Remap(scroll);
  map.Remap(parentObj);
}

}  // namespace nk
