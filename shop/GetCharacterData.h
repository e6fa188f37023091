// What one character wears, as the server last reported it: the main costume set (the one
// the home screen shows) and the status set, each seven shop item ids. The records are
// absent until the first reply, replaced whole by every reply (the last element of each
// list wins; an empty list keeps the previous record) and edited in place by the shop's
// try-on. One loader of the home scene; the shop, the companion change and the alarm call
// read what the last reply left.
#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class SelectShopItem;
class SetShopItem;

class GetCharacterData final : public Component {
 public:
  struct CharaCostumeData {
    int _clothes = 0, _head = 0, _face1 = 0, _face2 = 0, _ear = 0, _neck = 0, _background = 0;
    bool operator==(const CharaCostumeData&) const = default;
  };
  struct CharaStatusCostumeData {
    int _statusClothes = 0, _statusHead = 0, _statusFace1 = 0, _statusFace2 = 0, _statusEar = 0, _statusNeck = 0,
        _background = 0;
    bool operator==(const CharaStatusCostumeData&) const = default;
  };

  // Set in the scene; each is called after a reply when it is set.
  Ref<SelectShopItem> selectShopItem;
  Ref<SetShopItem> setShopItem;

  std::optional<CharaCostumeData> costumeData;
  std::optional<CharaStatusCostumeData> statusCostumeData;

  const std::optional<CharaCostumeData>& CostumeData() const { return costumeData; }
  const std::optional<CharaStatusCostumeData>& StatusCostumeData() const { return statusCostumeData; }

  // Posts get_user_character.php for character id (1 to 5) and waits for its reply through
  // whatever retries the user confirms; then onFinish (may be empty). True once a reply came;
  // false when the call ended without one (the user was shown why), and onFinish is not run.
  Task<bool> GetCharacterDataFromAPI(int id, std::function<void()> onFinish = {});
  // A reply into the records: each list's last row that reads wins; rows that do not read
  // are logged and left out.
  void ReceiveReply(const nlohmann::json& reply);
};

}  // namespace nk
