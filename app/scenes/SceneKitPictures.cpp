// The pictures of the scene kit: the app's own drawings (content/pictures) on images.
#include "app/scenes/SceneKit.h"
#include "foundation/assets/ResourceLoader.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace nk::scenekit {

namespace {

void Show(Image& image, const Picture& picture, SpritePtr sprite) {
  if (!sprite) return;  // the plain colour stays, the loader said why
  if (!picture.slices.none()) {
    sprite = Sprite::Make(sprite->name, sprite->size, sprite->texture, picture.slices);
    image.SetType(ImageType::Sliced);
  }
  image.SetSprite(std::move(sprite));
}

// Puts the decoded picture on the image unless the image got another sprite meanwhile.
Task<void> ShowWhenDecoded(Engine& engine, Ref<Image> image, Picture picture, SpritePtr waiting,
                           std::shared_ptr<void> holdsActivation) {
  SpritePtr sprite = co_await LoadResourceAsync<Sprite>(engine, picture.path);
  Image* target = image.get();
  if (!target || target->sprite() != waiting) co_return;
  target->SetSprite(nullptr);
  Show(*target, picture, std::move(sprite));
}

}  // namespace

void SetPicture(Image& image, const Picture& picture) {
  Scene& scene = image.gameObject().scene();
  if (scene.live()) return Show(image, picture, LoadResource<Sprite>(image.engine(), picture.path));
  // A scene being built for a scene change: the picture is decoded on a worker thread while
  // the old scene fades out, and the scene waits for it before it goes live. Meanwhile the
  // image holds a sprite of the picture's name without pixels, which the decoded one
  // replaces.
  const std::string_view path = picture.path;
  const std::size_t slash = path.rfind('/');
  SpritePtr waiting = Sprite::Make(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), {});
  image.SetSprite(waiting);
  Engine& engine = image.engine();
  engine.tasks().Start(ShowWhenDecoded(engine, Ref<Image>(&image), picture, waiting, scene.HoldActivation()),
                       std::string("SetPicture ") + picture.path);
}

}  // namespace nk::scenekit
