// The pictures of the scene kit: the app's own drawings (content/pictures) on images.
#include "ui/kit/SceneKit.h"
#include "foundation/assets/ScenePictures.h"

namespace nk::kit {

void SetPicture(Image& image, const Picture& picture) { ShowPicture(image, picture.path, picture.slices); }

}  // namespace nk::kit
