/*
 * A help row that folds open to show one button per detail. Init measures the closed row, works
 * out the open height and creates the buttons; taps on the main button then switch between both
 * states through Open, and a detail's button opens its web page.
 */
#include "title_home/help/HelpItem.h"

#include "foundation/master/Localize.h"
#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "title_home/terms/TermsDialog.h"
#include "title_home/terms/WebPages.h"

namespace nk {

RectTransform* HelpItem::rect() const { return RectTransform::Find(gameObject()); }

void HelpItem::ShowKey(GameObject& object, const std::string& key) {
  Localize* label = object.GetComponent<Localize>();
  if (!label) label = &object.AddComponent<Localize>();
  label->UpdateKey(key);
}

void HelpItem::Init(HelpItemData itemData) {
  // Init adds listeners and buttons without removing earlier ones, so call it once per row.
  data = std::move(itemData);
  if (mainButton) mainButton->onClick.AddListener(WhileAlive(this, [this] { OnClickMainHelp(); }));
  RectTransform* own = rect();
  if (!own) return;
  minHeight = own->sizeDelta.y;
  const float step = spacing + minHeight;
  // With a row height of 100, spacing 10 and three details, step is 110 and the open height 4 *
  // 110 - 10 = 430. Without details it equals the closed height.
  maxHeight = step * static_cast<float>(data.detailDatas.size() + 1) - spacing;
  if (!buttonPre) return;
  for (std::size_t i = 0; i < data.detailDatas.size(); ++i) {
    const std::string key = data.detailDatas[i].key;
    GameObject& copy = GameObject::Instantiate(*buttonPre, &gameObject());
    // Open finds the buttons by this name prefix, so change both together.
    copy.SetName("HelpDetail_" + key);
    copy.SetActive(true);
    if (RectTransform* at = RectTransform::Find(copy)) {
      // Anchored to the top, the buttons keep their places as the row grows downwards.
      at->anchorMin = at->anchorMax = {0.5f, 1};
      at->pivot = {0.5f, 1};
      at->anchoredPosition = {at->anchoredPosition.x, -step * static_cast<float>(i + 1)};
    }
    if (copy.childCount() > 0) ShowKey(copy.GetChild(0), key);
    if (Button* button = copy.GetComponent<Button>())
      button->onClick.AddListener(WhileAlive(this, [this, key] { OnClickHelpDialog(key); }));
  }
  Open(isClick);
}

void HelpItem::OnClickMainHelp() {
  isClick = !isClick;
  Open(isClick);
}

void HelpItem::Open(bool open) {
  if (RectTransform* own = rect()) own->sizeDelta = {own->sizeDelta.x, open ? maxHeight : minHeight};
  // The buttons show only while the row is open.
  for (GameObject* child : gameObject().Children())
    if (child->name().starts_with("HelpDetail_")) child->SetActive(open);
  // Called last, when the new size is already in place.
  if (onResize) onResize();
}

void HelpItem::OnClickHelpDialog(const std::string& key) {
  const std::optional<WebPage> page = WebPages::Help(engine(), key);
  if (!page) {
    Log::Warning("Help: {} names no help page", key);
    return;
  }
  Log::Info("{}", page->url);
  TermsDialog::OpenPage(engine(), *page);
}

void HelpItem::OnClickOpenDialog(const std::string& /*key*/, int /*num*/) {}

}  // namespace nk
