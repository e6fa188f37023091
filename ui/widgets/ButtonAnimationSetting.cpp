/*
 * Sets animator bools only after finding the parameter, and redirects the template's references
 * when it is cloned.
 */
#include "ui/widgets/ButtonAnimationSetting.h"

#include "platform/core/GameObject.h"

namespace nk {

void ButtonAnimationSetting::SetBoolTrue(std::string_view name) {
  if (Animator* a = animator.get(); a && a->controller() && a->controller()->FindParameter(name)) a->SetBool(name, true);
}

void ButtonAnimationSetting::SetBoolFalse(std::string_view name) {
  if (Animator* a = animator.get(); a && a->controller() && a->controller()->FindParameter(name)) a->SetBool(name, false);
}

// Each Ref must move to the clone's own objects; a new Ref field left out here would still point
// into the template.
void ButtonAnimationSetting::RemapReferences(const CloneMap& map) {
  map.Remap(animator);
  map.Remap(onImage);
  map.Remap(offImage);
  for (auto& image : onImageList) map.Remap(image);
  for (auto& image : offImageList) map.Remap(image);
  map.Remap(text);
}

}  // namespace nk
