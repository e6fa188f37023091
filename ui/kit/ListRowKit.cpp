/*
 * Frames a scroll list in a card and builds the switched-off row that further rows are copied
 * from; the template hangs under the list's viewport, not its content, which keeps it apart from
 * the rows themselves.
 */
#include "ui/kit/ListRowKit.h"

#include "ui/kit/HomeKit.h"

namespace nk::kit {

FramedList AddFramedList(RectTransform& parent, std::string name, Vec2 position, Vec2 size) {
  RectTransform& card = AddFramedPanel(parent, std::move(name), position, size);
  return {card, AddScrollList(card, {24, 28})};
}

ListRow AddListRowTemplate(ScrollList& list, std::string name, float height, const RowLine& title,
                           const RowLine& detail, RowTouch touch) {
  RectTransform& row = RectTransform::CreateChild(list.viewport.gameObject(), std::move(name));
  row.sizeDelta = {kListRowWidth, height};
  Image& plate = row.gameObject().AddComponent<Image>();
  SetPicture(plate, kRowPicture);
  Button* button = nullptr;
  if (touch == RowTouch::Tappable) {
    button = &row.gameObject().AddComponent<Button>();
    button->targetGraphic = &plate;
  } else {
    // With no button to serve, the plate lets touches pass to whatever lies behind it; a tappable
    // row needs its plate to catch them.
    plate.raycastTarget = false;
  }
  Text& titleText = AddText(row, title.name, "", title.at, title.fontSize, title.width, TextAnchor::MiddleLeft, kInk);
  Text& detailText =
      AddText(row, detail.name, "", detail.at, detail.fontSize, detail.width, TextAnchor::MiddleLeft, kSoftInk);
  row.gameObject().SetActive(false);
  return {row, plate, titleText, detailText, button};
}

}  // namespace nk::kit
