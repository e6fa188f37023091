// What the app's components require of a companion model beyond the format itself (its
// motion states, triggers, clip events and end-time table; the cheek, mouth, accessory and
// default-part parameters; the hit tags; the texture names of the colour loaders). The
// packer refuses a model that breaks them, so a companion never reaches the app half able.
#pragma once

#include <nlohmann/json_fwd.hpp>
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
  // A clothes texture ("01010201_03": a model name, "_", the colour) or an accessory
  // texture ("01_acc_tex_20301": the character, "_acc_tex_", slot, category, colour): the
  // names the colour loaders ask the catalog for.
  static bool IsColourTextureName(const std::string& name);
  // The end-time table of a MotionManager's "animationData": normalized times, or entries
  // {"name", "time"}; empty when it is neither or a time lies outside 0 to 1.
  static std::vector<float> EndTimes(const nlohmann::json& data);
  // Every broken rule, in words; empty when the model keeps them all.
  static std::vector<std::string> Check(const ModelDescription& model);
};

}  // namespace nk
