/*
 * Runs the shop's category panel as a chain of tweens: the buttons slide, then the chosen list
 * unfolds; closing folds the list first and then slides the buttons back. Start records the
 * resting places that both directions rely on. Two values track progress: listState changes when a
 * movement ends, while the user repository's listOpen is raised as soon as opening begins.
 */
#include "shop/ItemListOpenAndClose.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/AnchorTween.h"

namespace nk {
namespace {

constexpr double kSlideSeconds = 0.3;
constexpr double kListSeconds = 0.1;
// Added to a button's resting x: one resting at 120 slides out to 1120, its y unchanged.
constexpr float kOffScreen = 1000;

// The height is the y scale: 0 is folded flat, 1 is full size.
void SetHeight(RectTransform& rect, float scale) { rect.gameObject().transform().localScale.y = scale; }

}  // namespace

void ItemListOpenAndClose::Start() {
  // The first button's resting place is where any chosen button goes. The places have to be read
  // before a slide moves the buttons.
  if (list[0]) positionTo = list[0]->anchoredPosition;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    positionFrom[i] = list[i]->anchoredPosition;
    positionOffScreen[i] = positionFrom[i] + Vec2{kOffScreen, 0};
  }
  for (const Ref<RectTransform>& scroll : scrollList)
    if (scroll) scroll->gameObject().SetActive(false);
  listState = ListState::close;
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->listOpen = false;
}

void ItemListOpenAndClose::OnClickListButton(int listNumber) {
  // Only 0 to 6 name a list. The eighth button moves along with the others but has no list of its
  // own.
  if (listNumber < 0 || listNumber >= LIST_MAX_NUM) return;
  gameObject().SetAsLastSibling();
  if (listState != ListState::close) {
    ListClose(listNumber);
    return;
  }
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // listState still reads close while the buttons slide out and the list unfolds, so listOpen is
  // what drops a second tap in that time. Without the user repository the panel does not open.
  if (!user || user->listOpen) return;
  user->listOpen = true;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    const bool chosen = static_cast<int>(i) == listNumber;
    Tween& slide = MoveAnchored(*list[i], chosen ? positionTo : positionOffScreen[i], kSlideSeconds);
    slide.SetEase(Ease::OutCubic);
    // Only the chosen button's slide carries the completion, so the list opens once.
    if (chosen) slide.OnComplete(WhileAlive(this, [this, listNumber] { ListOpen(listNumber); }));
  }
  BadgeDisplay(listNumber);
}

void ItemListOpenAndClose::ListOpen(int listNumber) {
  RectTransform* scroll = scrollList[static_cast<std::size_t>(listNumber)].get();
  openList_ = listNumber;
  // A category without a list object has nothing to unfold and counts as open at once.
  if (!scroll) {
    listState = ListState::open;
    return;
  }
  scroll->gameObject().SetActive(true);
  // Flattened before the tween, which reads its starting height from the scale. OutBack carries
  // the height a little past 1 before it settles.
  SetHeight(*scroll, 0);
  Tweens::To<float>(
      engine(), [scroll] { return scroll->gameObject().transform().localScale.y; }, [scroll](const float& y) { SetHeight(*scroll, y); },
      1.0f, kListSeconds)
      .SetEase(Ease::OutBack)
      .SetTarget(scroll)
      .OnComplete(WhileAlive(this, [this] { listState = ListState::open; }));
}

void ItemListOpenAndClose::ListClose(int listNumber) {
  RectTransform* scroll = scrollList[static_cast<std::size_t>(listNumber)].get();
  // The second half of closing, run when the list has folded, or directly when there is no list
  // object. All the slides last equally long, so setting the same state from each completion does
  // no harm.
  auto slideBack = WhileAlive(this, [this, scroll] {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      MoveAnchored(*list[i], positionFrom[i], kSlideSeconds)
          .SetEase(Ease::OutCubic)
          .OnComplete(WhileAlive(this, [this] {
            listState = ListState::close;
            if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->listOpen = false;
          }));
    }
    if (scroll) scroll->gameObject().SetActive(false);
    openList_ = -1;
  });
  if (!scroll) return slideBack();
  Tweens::To<float>(
      engine(), [scroll] { return scroll->gameObject().transform().localScale.y; }, [scroll](const float& y) { SetHeight(*scroll, y); },
      0.0f, kListSeconds)
      .SetEase(Ease::OutBack)
      .SetTarget(scroll)
      .OnComplete(slideBack);
}

void ItemListOpenAndClose::BadgeDisplay(int type) {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (type < 0 || type >= LIST_MAX_NUM) return;
  if (const Ref<GameObject>& badge = badgeObj[static_cast<std::size_t>(type)]) badge->SetActive(false);
  if (!user) return;
  // The order must match the list numbers: type 0 clears headButtonBadge and type 5 clears
  // clothesButtonBadge.
  bool* flags[] = {&user->headButtonBadge, &user->face1ButtonBadge, &user->face2ButtonBadge, &user->earButtonBadge,
                   &user->neckButtonBadge, &user->clothesButtonBadge, &user->backgroundButtonBadge};
  *flags[type] = false;
}

}  // namespace nk
