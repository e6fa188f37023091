// The album tab of the memory menu: a grid of cells, one per album entry with a still, a
// character filter (its choice saved in the history repository, "None" for "すべて"), and
// filler cells that pad a short row to three. A read cell opens its still in
// "LoadAlbumImage".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "characters/MenuModelController.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class AlbumItemControl;

class AlbumMenuManager final : public Component {
 public:
  static constexpr const char* DROPDOWN_DEFAULT = "すべて";
  static constexpr int kRow = 3;

  Ref<Dropdown> _dropDown;
  // Makes one cell under the grid's content (the cell template of the screen).
  std::function<AlbumItemControl&(GameObject& content)> _albumItem;
  Ref<GameObject> _contect;
  Ref<MenuModelController> _menuModelController;
  Ref<GameObject> _memoryMenu, _memoryIndex;

  std::vector<Ref<AlbumItemControl>> _albumItemList;
  std::vector<Ref<AlbumItemControl>> _clearItemList;
  // The grid: cells of this size, kRow a row, from the top of the content.
  Vec2 cellSize{300, 300};
  float gap = 24;

  void Initialize();
  void SetAlbumList();
  void SetDropdown();
  int GetDropdownIndexByName();
  void SetFilter(int index);
  void DestroyAll();
  void OpenAlbumImage(SpritePtr image);

 private:
  // Places the shown cells, then the fillers, in rows of three.
  void Reflow();

  bool listening_ = false;
};

}  // namespace nk
