/*
 * Loads a picture in two waits, first for the catalog's bytes and then for a worker to decode
 * them, and turns failure of either into a logged null.
 */
#include "foundation/assets/CatalogSprite.h"

#include <atomic>
#include <memory>

#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {

Task<SpritePtr> LoadCatalogSprite(Engine& engine, std::string address) {
  auto load = AssetCatalog::Of(engine).LoadAsync(address);
  // Shared by the callback and the wait, so the flag lives as long as either still holds it.
  auto done = std::make_shared<std::atomic<bool>>(false);
  load->Completed([done](const AssetLoad&) { *done = true; });
  co_await Until([done] { return done->load(); });
  if (load->status() != AssetLoadStatus::Succeeded) {
    Log::Warning("Picture {} was not loaded: {}", address, load->error());
    co_return nullptr;
  }
  // Brings the decoder's message back with the texture, so logging happens after the worker is
  // done.
  struct Decoded {
    std::shared_ptr<PixelTexture> texture;
    std::string error;
  };
  Decoded decoded = co_await RunOnWorker([address, bytes = load->bytes()] {
    Decoded d;
    d.texture = PixelTexture::DecodePng(address, bytes, &d.error);
    return d;
  });
  if (!decoded.texture) {
    Log::Warning("Picture {} is no picture: {}", address, decoded.error);
    co_return nullptr;
  }
  // Read before the texture is moved into the sprite.
  const Vec2 size{static_cast<float>(decoded.texture->width()), static_cast<float>(decoded.texture->height())};
  co_return Sprite::Make(address, size, std::move(decoded.texture));
}

}  // namespace nk
