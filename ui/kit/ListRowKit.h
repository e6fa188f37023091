// The look of the list-row kit: a list framed as a card over its scroll view, and the row
// template its rows are copies of (the plate, a title line and a detail line). A feature
// adds its row view and its own marks to the template; the binder (ui/list/RowBinder.h) or
// the recycled list (ui/list/UIScrollContent.h) makes the rows from it.
#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "ui/kit/SceneKit.h"

namespace nk::kit {

// The plate of a list row.
inline constexpr Picture kRowPicture{"Sprite/Notice/row_back", {48, 48, 48, 48}};
// The rows' width inside a card of the screen's width.
inline constexpr float kListRowWidth = 940;

// A card at position, of size, holding the scroll view "Viewport" inset from its frame.
struct FramedList {
  RectTransform& card;
  ScrollList list;
};
FramedList AddFramedList(RectTransform& parent, std::string name, Vec2 position, Vec2 size);

// A text line of a row: its name, its centre from the row's centre, its size and width.
struct RowLine {
  std::string name;
  Vec2 at;
  int fontSize;
  float width;
};
enum class RowTouch { Tappable, Inert };
struct ListRow {
  RectTransform& rect;
  Image& plate;
  Text& title;
  Text& detail;
  // The plate's button on a tappable row, else null.
  Button* button;
};
// The hidden template "name" under the list's viewport, kListRowWidth by height: the plate,
// the title in ink and the detail in soft ink, both from the left.
ListRow AddListRowTemplate(ScrollList& list, std::string name, float height, const RowLine& title,
                           const RowLine& detail, RowTouch touch);

}  // namespace nk::kit
