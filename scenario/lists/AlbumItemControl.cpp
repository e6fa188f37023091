/*
 * Draws an album cell from its read state and opens its still on a tap. SetAlbumInit fills the
 * cell and draws it, and SetReInit later brings the read state and draws through the same
 * SetAlbumButton. Pictures come in by tasks, so a cell changes some time after the call that asked
 * for it. A cleared cell has an empty scenario id, by which SetReInit passes it over.
 */
#include "scenario/lists/AlbumItemControl.h"

#include <fmt/format.h>

#include "foundation/assets/CatalogSprite.h"
#include "foundation/assets/ResourceLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "scenario/lists/AlbumMenuManager.h"
#include "scenario/lists/ScenarioManager.h"

namespace nk {
namespace {

// The address without the white space around it.
std::string TrimWhiteSpace(const std::string& text) {
  constexpr const char* kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  // For " a.png " the first kept index is 1 and the last is 5, so five characters are taken.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void AlbumItemControl::SetAlbumInit(std::string id, std::string iconPath, std::string filePath) {
  _scenarioId = std::move(id);
  _iconPath = std::move(iconPath);
  _filePath = std::move(filePath);
  if (ScenarioManager* catalogue = ScenarioManager::InScene(engine()))
    _characterId = catalogue->GetAlbumCharacterName(_scenarioId);
  SetAlbumButton();
}

void AlbumItemControl::ShowLock() {
  if (_image) _image->SetSprite(LoadResource<Sprite>(engine(), kLockSprite));
}

void AlbumItemControl::SetAlbumButton() {
  const std::string icon = TrimWhiteSpace(_iconPath);
  // Without an icon address the cell is left untouched, lock and button included.
  if (icon.empty()) return;
  if (_isChecked) {
    if (_button) {
      _button->SetInteractable(true);
      // SetAlbumButton may run many times for one cell; a second listener would open the still
      // twice on one tap.
      if (!subscribed_) {
        subscribed_ = true;
        _button->onClick.AddListener(WhileAlive(this, [this] { LoadAlbumDialog(); }));
      }
    }
    // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
    // its parameters in its own frame, while captures would end with the lambda object.
    StartTask(
        [](AlbumItemControl& self, std::string address) -> Task<void> {
          SpritePtr sprite = co_await LoadCatalogSprite(self.engine(), address);
          if (!sprite) {
            Log::Error("AlbumItemControl: no icon at {}; the lock shows", address);
            self.ShowLock();
            co_return;
          }
          if (self._image) self._image->SetSprite(std::move(sprite));
          self._isReinit = true;
        }(*this, icon),
        "album icon");
    return;
  }
  // SetReInit sets this flag before it draws, so a cell reported unread keeps the picture and
  // button it already had. The lock below is drawn only before the flag is set, as on the first
  // SetAlbumInit.
  if (_isReinit) return;
  ShowLock();
  if (_button) _button->SetInteractable(false);
}

void AlbumItemControl::SetReInit(bool checkedFlg) {
  _isReinit = true;
  if (_scenarioId.empty()) return;
  _isChecked = checkedFlg;
  SetAlbumButton();
}

bool AlbumItemControl::SetAlbumCharFilter(const std::string& selectedCharId) {
  // A filler has an empty character id, so it shows under "None" and is hidden when a character is
  // selected.
  const bool shown = selectedCharId == "None" || selectedCharId == _characterId;
  gameObject().SetActive(shown);
  return shown;
}

void AlbumItemControl::LoadAlbumDialog() {
  const std::string still = TrimWhiteSpace(_filePath);
  if (still.empty()) return;
  StartTask(
      [](AlbumItemControl& self, std::string address) -> Task<void> {
        SpritePtr sprite = co_await LoadCatalogSprite(self.engine(), address);
        // A still that failed to load is passed on as an empty sprite, so OpenAlbumImage has to
        // expect one.
        if (self._abumMenuManager) self._abumMenuManager->OpenAlbumImage(std::move(sprite));
      }(*this, still),
      "album still");
}

void AlbumItemControl::ClearItem() {
  _scenarioId.clear();
  _characterId.clear();
  _iconPath.clear();
  _filePath.clear();
  // Hides the image's object, not the cell, which keeps its place in the row.
  if (_image) _image->gameObject().SetActive(false);
  if (_button) _button->SetInteractable(false);
}

std::string AlbumItemControl::Describe() const {
  return fmt::format("{} {} {}", _scenarioId.empty() ? "filler" : _scenarioId, _characterId,
                     _isChecked ? "read" : "locked");
}

}  // namespace nk
