// The template of an animated button: its images, its label and the animation state machine
// with the names of its triggers. ButtonAnimation makes an instance of it and dresses it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

enum class ButtonAnimationType { Appearance = 0, Wait = 1, Tap = 2, Decide = 3, Cancel = 4, Disappear = 5 };

class ButtonAnimationSetting final : public Cloneable<ButtonAnimationSetting> {
 public:
  Ref<Animator> animator;
  Ref<Image> onImage;
  Ref<Image> offImage;
  std::vector<Ref<Image>> onImageList;
  std::vector<Ref<Image>> offImageList;
  Ref<Text> text;
  std::string pressParameterName = "Press";
  std::string releaseParameterName = "Release";
  std::string cancelParameterName = "Cancel";
  std::string waitParameterName = "Wait";
  std::string disappearParameterName = "Disappear";

  // Set a bool parameter of the state machine; nothing when it has none.
  void SetBoolTrue(std::string_view name);
  void SetBoolFalse(std::string_view name);

  void RemapReferences(const CloneMap& map) override;
};

}  // namespace nk
