/*
 * Clones a row per topic, wires it to Layout and stacks the rows; a row whose height changes calls
 * Layout again, and OnClose removes what Init made.
 */
#include "title_home/help/HeplScroll.h"

namespace nk {

void HeplScroll::Init() {
  // Clears the rows of an earlier Init, so a repeated call does not double them.
  OnClose();
  helpitemList.emplace();
  if (!Content || !itemPref) return;
  for (const HelpItemData& data : datas) {
    GameObject& row = GameObject::Instantiate(*itemPref, &Content->gameObject());
    row.SetName("HelpItem_" + data.key);
    row.SetActive(true);
    HelpItem* item = row.GetComponent<HelpItem>();
    if (!item) continue;
    if (item->mainText) HelpItem::ShowKey(*item->mainText, data.key);
    item->spacing = spacing;
    item->onResize = WhileAlive(this, [this] { Layout(); });
    item->Init(data);
    helpitemList->emplace_back(item);
  }
  Layout();
}

void HeplScroll::Layout() {
  if (!Content || !helpitemList) return;
  float y = 0;
  for (const Ref<HelpItem>& item : *helpitemList) {
    RectTransform* rect = item ? item->rect() : nullptr;
    if (!rect) continue;
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -y};
    y += rect->sizeDelta.y + spacing;
  }
  // Three rows 128 high and 20 apart stand at 0, -148 and -296; the last gap is taken off, leaving
  // 424.
  Content->sizeDelta = {Content->sizeDelta.x, y > 0 ? y - spacing : 0};
}

void HeplScroll::OnClose() {
  if (!helpitemList) return;
  for (const Ref<HelpItem>& item : *helpitemList)
    if (item) item->gameObject().Destroy();
  helpitemList.reset();
}

}  // namespace nk
