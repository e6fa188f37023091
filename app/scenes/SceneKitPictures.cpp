// The pictures of the scene kit: the app's own drawings (content/pictures) on images.
#include "app/scenes/SceneKit.h"
#include "foundation/assets/ResourceLoader.h"
#include "platform/canvas/Sprite.h"

namespace nk::scenekit {

void SetPicture(Image& image, const Picture& picture) {
  SpritePtr sprite = LoadResource<Sprite>(image.engine(), picture.path);
  if (!sprite) return;  // the plain colour stays, the loader said why
  if (!picture.slices.none()) {
    sprite = Sprite::Make(sprite->name, sprite->size, sprite->texture, picture.slices);
    image.SetType(ImageType::Sliced);
  }
  image.SetSprite(std::move(sprite));
}

}  // namespace nk::scenekit
