/*
 * Shared steps for recolouring a drawable: wait for the shop table, load a texture by address, and
 * put it on the drawable. Failures come back as false rather than as exceptions for a missing
 * table or a MasterDataError, so a caller can go on to show what it had hidden.
 */
#include "characters/model/ModelColourTexture.h"

#include <fmt/format.h>

#include "characters/model/HomeModelImage.h"
#include "characters/model/ModelTextures.h"
#include "characters/model/ShopItemNumbers.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/model2d/ModelDrawable.h"

namespace nk::modelcolour {

// 3 gives "03" and 12 gives "12"; a number above 99 keeps all its digits.
std::string TwoDigits(int number) { return fmt::format("{:02}", number); }

void SetHomeImageOpacity(Engine& engine, int fade) {
  if (const UserInformationRepository* user = RepositoryManager::UserOf(engine); user && user->isCameraActive) return;
  // Inactive objects are searched too, so an image whose object is switched off can still be set.
  GameObject* holder = engine.scenes().Find(HomeModelImage::kObjectName, Inactive::Include);
  if (!holder) return;
  if (auto* image = holder->GetComponent<HomeModelImage>()) image->SetModelOpacity(fade);
}

Task<bool> WaitForShopTable(Engine& engine) {
  ShopMasterComponent* shop = ShopItemNumbers(engine).table();
  if (!shop) {
    Log::Warning("No shop table: the model keeps its colours");
    co_return false;
  }
  try {
    // The callback is empty because only the wait for the table matters here.
    co_await shop->GetCoroutine([](ShopMaster&) {});
  } catch (const MasterDataError& e) {
    Log::Error("The shop table could not be loaded: {}", e.what());
    co_return false;
  }
  co_return true;
}

Task<bool> Swap(Engine& engine, ModelDrawable& drawable, std::string address) {
  // The drawable may be destroyed during the load, so after the wait only this reference is used,
  // and it is tested first.
  Ref<ModelDrawable> target(&drawable);
  std::shared_ptr<PixelTexture> texture = co_await ModelTextures::Of(engine).Load(address);
  if (!texture || !target) co_return false;
  target->SetMainTexture(std::move(texture));
  co_return true;
}

}  // namespace nk::modelcolour
