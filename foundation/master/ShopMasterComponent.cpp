/*
 * Answers questions about single shop items from the parsed table, or from a fallback while there
 * is none. The numeric getters go through one helper that applies a ShopMaster getter to the id,
 * while names have their own path because they are text.
 */
#include "foundation/master/ShopMasterComponent.h"

#include "platform/core/Log.h"

namespace nk {

int ShopMasterComponent::Column(int id, int fallback, int (ShopMaster::*column)(int) const, std::function<void()> then) {
  // GetCost passes &ShopMaster::GetCost, so the call here becomes t.GetCost(id).
  return Answer(fallback, [id, column](ShopMaster& t) { return (t.*column)(id); }, std::move(then));
}

bool ShopMasterComponent::GetIsId(int id) {
  return Answer(false, [id](ShopMaster& t) { return t.GetIsID(id); });
}
int ShopMasterComponent::GetCost(int id) { return Column(id, 0, &ShopMaster::GetCost); }
int ShopMasterComponent::GetCost(int id, std::function<void()> callback) {
  return Column(id, 0, &ShopMaster::GetCost, std::move(callback));
}
std::string ShopMasterComponent::GetName(int id) { return GetName(id, {}); }
std::string ShopMasterComponent::GetName(int id, std::function<void()> callback) {
  // The lambda's deduced return type is std::string, so the name is copied out of the row.
  return Answer<std::string>({}, [id](ShopMaster& t) { return t.GetName(id); }, std::move(callback));
}
void ShopMasterComponent::NameOf(int id, std::function<void(const std::string&)> show) {
  // The lambda owns show because the table may arrive only after NameOf has returned.
  Get([id, show = std::move(show)](ShopMaster& table) {
    try {
      show(table.GetName(id));
    } catch (const MasterDataError&) {
      Log::Warning("ShopMaster has no item {}; its name is empty", id);
      show(std::string());
    }
  });
}

int ShopMasterComponent::GetClothesType(int id) { return Column(id, 0, &ShopMaster::GetClothesType); }
int ShopMasterComponent::GetUnlockCharacterID(int id) { return Column(id, 0, &ShopMaster::GetUnlockCharacterID); }
int ShopMasterComponent::GetUnlockCharacterIntimacy(int id) {
  return Column(id, 0, &ShopMaster::GetUnlockCharacterIntimacy);
}
int ShopMasterComponent::GetUnlockLevel(int id) { return Column(id, 0, &ShopMaster::GetUnlockLevel); }
int ShopMasterComponent::GetUnlockScenario(int id) { return Column(id, 0, &ShopMaster::GetUnlockScenario); }
int ShopMasterComponent::GetCategoryNumber(int id) { return Column(id, 1, &ShopMaster::GetCategoryNumber); }
int ShopMasterComponent::GetItemColor(int id) { return Column(id, 1, &ShopMaster::GetItemColor); }
int ShopMasterComponent::GetItemShare(int id) { return Column(id, 1, &ShopMaster::GetShare); }

}  // namespace nk
