// One cell of the album: the still's icon once its story has been read, the lock icon
// before. A read cell opens its full still when tapped; a filler cell (ClearItem) only pads
// a short row.
#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class AlbumMenuManager;

class AlbumItemControl final : public Component {
 public:
  // The built-in picture of a cell whose story is unread.
  static constexpr const char* kLockSprite = "Sprite/Album/AlbumIcon_Lock";

  Ref<Button> _button;
  Ref<Image> _image;
  Ref<AlbumMenuManager> _abumMenuManager;

  // Fills the cell (its character from the catalogue's first entry of that id) and draws it.
  void SetAlbumInit(std::string id, std::string iconPath, std::string filePath);
  // Draws the cell for its read state.
  void SetAlbumButton();
  // The read state as the read list gives it; the cell is drawn again.
  void SetReInit(bool checkedFlg);
  // Shown when selected is "None" or the cell's character; true when shown.
  bool SetAlbumCharFilter(const std::string& selectedCharId);
  // Loads the still and hands it to the album, which opens it.
  void LoadAlbumDialog();
  // An empty filler cell: no picture, no tap.
  void ClearItem();

  const std::string& GetScenarioId() const { return _scenarioId; }
  const std::string& GetCharacterId() const { return _characterId; }
  bool IsChecked() const { return _isChecked; }

  std::string Describe() const override;

 private:
  void ShowLock();

  std::string _scenarioId;
  std::string _characterId;
  std::string _iconPath;
  std::string _filePath;
  bool _isChecked = false;
  bool _isReinit = false;
  bool subscribed_ = false;
};

}  // namespace nk
