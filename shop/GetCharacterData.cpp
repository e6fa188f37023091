/*
 * Fetches one character's two costume records and hands them to the shop. GetCharacterDataFromAPI
 * posts the request and waits; ReceiveReply turns the rows into costumeData and statusCostumeData,
 * then tells the item selection and the item buttons. The caller's onFinish comes last, when the
 * records are already in place.
 */
#include "shop/GetCharacterData.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "shop/SelectShopItem.h"
#include "shop/SetShopItem.h"

namespace nk {
namespace {

constexpr const char* kOrigin = "get_user_character.php";

// One element of either list; every value is read through its text form.
struct CostumeRow {
  // One row type serves both lists, since their elements carry the same field names; a value that
  // is not filled in stays 0, which the shop's dialogs treat as an empty slot.
  int clothes = 0, accessary_head = 0, accessary_face_1 = 0, accessary_face_2 = 0, accessary_ear = 0,
      accessary_neck = 0, background = 0;

  NK_FIELDS(clothes, accessary_head, accessary_face_1, accessary_face_2, accessary_ear, accessary_neck, background)
};

}  // namespace

void GetCharacterData::ReceiveReply(const nlohmann::json& reply) {
  ReadReplyRows<CostumeRow>(reply, "user_chracter", kOrigin, [this](const CostumeRow& r) {
    costumeData = CharaCostumeData{r.clothes,       r.accessary_head, r.accessary_face_1, r.accessary_face_2,
                                   r.accessary_ear, r.accessary_neck, r.background};
  });
  // The same seven values go into a separate type, so the order here must follow the member order
  // of CharaStatusCostumeData: the braces fill it by position, and swapped ids would still
  // compile.
  ReadReplyRows<CostumeRow>(reply, "user_status_chracter", kOrigin, [this](const CostumeRow& r) {
    statusCostumeData = CharaStatusCostumeData{r.clothes,       r.accessary_head, r.accessary_face_1,
                                               r.accessary_face_2, r.accessary_ear, r.accessary_neck,
                                               r.background};
  });
  // Told only after both lists are read, so neither listener sees a new main set beside an old
  // status set.
  if (selectShopItem) selectShopItem->SetDefaultID();
  if (setShopItem) setShopItem->SetItemButtonInteractable();
}

Task<bool> GetCharacterData::GetCharacterDataFromAPI(int id, std::function<void()> onFinish) {
  HttpAccess* http = HttpAccess::InScene(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Without the HTTP access or the user data nothing is posted, and onFinish is not run.
  if (!http || !user) co_return false;
  HttpAccess::Json request = {{"token", user->AccessToken}, {"character_id", id}};
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_USER_CHARACTER, std::move(request),
                          {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  if (!reply) co_return false;
  ReceiveReply(*reply);
  if (onFinish) onFinish();
  co_return true;
}

}  // namespace nk
