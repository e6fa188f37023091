// What the app's components require of a companion model beyond the format itself (its
// motion states, triggers, clip events and end-time table; the cheek, mouth, accessory and
// default-part parameters; the hit tags; the texture names of the colour loaders). The
// packer refuses a model that breaks them, so a companion never reaches the app half able.
#pragma once

#include <string>
#include <vector>

namespace nk {

class ModelDescription;

class CompanionModelRules {
 public:
  static constexpr int kMotions = 10;
  static constexpr int kAnimationDataEntries = 11;

  // "0" + the character id + "01" + two digits + "01".
  static bool IsModelName(const std::string& name);
  // Every broken rule, in words; empty when the model keeps them all.
  static std::vector<std::string> Check(const ModelDescription& model);
};

}  // namespace nk
