#include "foundation/assets/ScenePictures.h"

#include <memory>
#include <string>
#include <utility>

#include "foundation/assets/ResourceLoader.h"
#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace nk {
namespace {

SpritePtr Sliced(SpritePtr sprite, SpriteBorder slices) {
  if (!sprite || slices.none()) return sprite;
  return Sprite::Make(sprite->name, sprite->size, sprite->texture, slices);
}

void Show(Image& image, SpritePtr sprite) {
  if (!sprite) return;  // the plain colour stays, the loader said why
  if (!sprite->border.none()) image.SetType(ImageType::Sliced);
  image.SetSprite(std::move(sprite));
}

// A sprite of the picture's name without pixels, standing in until it is decoded.
SpritePtr Waiting(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return Sprite::Make(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), {});
}

Task<void> ShowWhenDecoded(Engine& engine, Ref<Image> image, std::string path, SpriteBorder slices, SpritePtr waiting,
                           std::shared_ptr<void> /*holdsActivation*/) {
  SpritePtr sprite = Sliced(co_await LoadResourceAsync<Sprite>(engine, std::move(path)), slices);
  Image* target = image.get();
  if (!target || target->sprite() != waiting) co_return;
  target->SetSprite(nullptr);
  Show(*target, std::move(sprite));
}

Task<void> FillWhenDecoded(Engine& engine, Ref<Component> owner, SpritePtr* slot, std::string path, SpriteBorder slices,
                           SpritePtr waiting, std::shared_ptr<void> /*holdsActivation*/) {
  SpritePtr sprite = Sliced(co_await LoadResourceAsync<Sprite>(engine, std::move(path)), slices);
  if (owner && *slot == waiting) *slot = std::move(sprite);
}

}  // namespace

void ShowPicture(Image& image, std::string_view path, SpriteBorder slices) {
  Scene& scene = image.gameObject().scene();
  Engine& engine = image.engine();
  if (scene.live()) return Show(image, Sliced(LoadResource<Sprite>(engine, path), slices));
  SpritePtr waiting = Waiting(path);
  image.SetSprite(waiting);
  engine.tasks().Start(ShowWhenDecoded(engine, Ref<Image>(&image), std::string(path), slices, waiting,
                                       scene.HoldActivation()),
                       "ShowPicture " + std::string(path));
}

void LoadSpriteInto(Component& owner, SpritePtr& slot, std::string_view path, SpriteBorder slices) {
  Scene& scene = owner.gameObject().scene();
  Engine& engine = owner.engine();
  if (scene.live()) {
    slot = Sliced(LoadResource<Sprite>(engine, path), slices);
    return;
  }
  slot = Waiting(path);
  engine.tasks().Start(FillWhenDecoded(engine, Ref<Component>(&owner), &slot, std::string(path), slices, slot,
                                       scene.HoldActivation()),
                       "LoadSpriteInto " + std::string(path));
}

}  // namespace nk
