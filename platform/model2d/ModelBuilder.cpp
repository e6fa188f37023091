/*
 * Turns a parsed description into components on a live object: first the children with their
 * drawables, then the animator if there is one, then the controllers, and last the LayeredModel
 * that is returned.
 */
#include "platform/model2d/ModelBuilder.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "platform/model2d/ModelDrawable.h"
#include "platform/model2d/ModelExpressionController.h"
#include "platform/model2d/ModelMouthController.h"
#include "platform/model2d/ModelRaycaster.h"

namespace nk {

LayeredModel& ModelBuilder::Build(GameObject& root, std::shared_ptr<const ModelDescription> description) {
  const ModelDescription& d = *description;
  for (std::size_t i = 0; i < d.drawables().size(); ++i) {
    const ModelDrawableInfo& info = d.drawables()[i];
    // A negative index means no texture; testing it first keeps the cast from making it a huge
    // subscript.
    TexturePtr picture = info.texture >= 0 ? d.textures()[static_cast<std::size_t>(info.texture)].picture : nullptr;
    root.AddChild(info.id).AddComponent<ModelDrawable>(static_cast<int>(i), std::move(picture));
  }
  if (d.animator()) root.AddComponent<Animator>().SetController(d.animator());
  root.AddComponent<ModelExpressionController>();
  root.AddComponent<ModelMouthController>();
  root.AddComponent<ModelAudioMouthInput>();
  root.AddComponent<ModelRaycaster>();
  // The pointer is moved only here, since d refers to the object it holds.
  return root.AddComponent<LayeredModel>(std::move(description));
}

}  // namespace nk
