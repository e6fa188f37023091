/*
 * Hands out textures by address from two maps: loaded_ remembers finished ones without keeping
 * them alive, and loading_ holds the loads under way. Load starts a Fetch only when neither map
 * can serve the request, then waits for its Pending record.
 */
#include "characters/model/ModelTextures.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/core/Log.h"

namespace nk {

Task<std::shared_ptr<PixelTexture>> ModelTextures::Load(std::string address) {
  // The weak pointer is empty once the last holder has let go, and the texture is then loaded
  // anew.
  if (auto it = loaded_.find(address); it != loaded_.end())
    if (auto texture = it->second.lock()) co_return texture;
  std::shared_ptr<Pending> pending;
  if (auto it = loading_.find(address); it != loading_.end()) {
    pending = it->second;
  } else {
    if (!AssetCatalog::Of(engine_).Exists(address)) {
      Log::Warning("Texture \"{}\" is not in the content catalog", address);
      co_return nullptr;
    }
    pending = std::make_shared<Pending>();
    // Entered before Fetch starts, so that a second request finds it and Fetch has an entry to
    // erase at its end.
    loading_[address] = pending;
    // Not tied to this request: a load that its first asker no longer waits for still
    // ends for the others.
    engine_.tasks().Start(Fetch(address, pending), "texture " + address);
  }
  // The shared record outlives its removal from loading_, so waiters can still read the texture.
  co_await Until([pending] { return pending->done; });
  co_return pending->texture;
}

Task<void> ModelTextures::Fetch(std::string address, std::shared_ptr<Pending> pending) {
  const std::shared_ptr<AssetLoad> load = AssetCatalog::Of(engine_).LoadAsync(address);
  co_await Until([load] { return load->isDone(); });
  if (load->status() == AssetLoadStatus::Succeeded) {
    auto decoded = co_await RunOnWorker([address, bytes = load->bytes()] {
      std::string error;
      auto texture = PixelTexture::DecodePng(address, bytes, &error);
      if (texture) texture->MarkDrawOnly();
      return std::make_pair(std::move(texture), std::move(error));
    });
    pending->texture = std::move(decoded.first);
    if (!pending->texture) Log::Error("Texture \"{}\" is no picture: {}", address, decoded.second);
  } else {
    Log::Error("Texture \"{}\" could not be loaded: {}", address, load->error());
  }
  // Set after success and failure alike, or the waiters would never go on. A failed address is not
  // remembered, so the next request tries again.
  pending->done = true;
  loading_.erase(address);
  if (pending->texture) loaded_[address] = pending->texture;
}

}  // namespace nk
