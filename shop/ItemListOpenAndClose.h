// The shop's category panel: eight buttons side by side (seven categories and the mode
// buttons' row); a tap slides its category's button to the top, the others off to the right,
// and opens that category's item list below; a tap on it again closes the list and brings
// the buttons back. A tap while the panel moves does nothing. Opening a category clears its
// "new" badge.
#pragma once

#include <array>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class ItemListOpenAndClose final : public Component {
 public:
  static constexpr int LIST_MAX_NUM = 7;
  static constexpr int MOVE_OBJ_NUM = 8;
  enum class ListState { open = 0, close = 1 };

  std::array<Ref<RectTransform>, MOVE_OBJ_NUM> list;
  std::array<Ref<RectTransform>, LIST_MAX_NUM> scrollList;
  Vec2 positionTo;
  std::array<Vec2, MOVE_OBJ_NUM> positionFrom{};
  std::array<Vec2, MOVE_OBJ_NUM> positionOffScreen{};
  std::array<Ref<GameObject>, LIST_MAX_NUM> badgeObj;
  ListState listState = ListState::close;

  // List numbers: 0 head, 1 face 1, 2 face 2, 3 ear, 4 neck, 5 outfit, 6 background.
  void OnClickListButton(int listNumber);
  void ListOpen(int listNumber);
  void ListClose(int listNumber);
  void BadgeDisplay(int type);
  // The list number that is open, or -1.
  int OpenList() const { return openList_; }

 protected:
  void Start() override;

 private:
  int openList_ = -1;
};

}  // namespace nk
