/*
 * Tests a model description rule by rule and gathers each breach as a sentence instead of stopping
 * at the first, so one run can list many faults. Check passes one shared list through the name,
 * motion, parameter and drawable checks in turn, and the model passes when that list stays empty.
 * A check returns early only where its later tests would need the piece that is missing. Many of
 * the names and numbers here mirror what MotionManager and the colour loaders use at run time, so
 * the two sides must change together.
 */
#include "characters/model/CompanionModelRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "platform/model2d/ModelDescription.h"

namespace nk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole id must match: "Param000", a digit 2 to 6, two digits, then "01" or "06".
// "Param00020301" is an accessory; "Param00070301" is not, because 7 is out of range. The pattern
// is static, so it is compiled once.
bool IsAccessoryParameter(const std::string& id) {
  static const std::regex pattern("Param000[2-6][0-9]{2}0[16]");
  return std::regex_match(id, pattern);
}

// Pads to three digits, so the prefix "idle_" and 2 give "idle_002". MotionManager::StateName
// builds its names the same way, and the two must stay equal or a checked model would still lack
// the states that are played.
std::string StateName(const std::string& prefix, int n) { return fmt::format("{}{:03}", prefix, n); }

// Works from the MotionManager settings to the animator, because the state names can only be built
// once the prefix is known. A missing component, prefix or animator therefore ends the check,
// while other breaches are noted and the check goes on.
void CheckMotions(const ModelDescription& model, std::vector<std::string>& problems) {
  const nlohmann::json& components = model.components();
  const auto manager = components.find("MotionManager");
  if (manager == components.end() || !manager->is_object()) {
    problems.push_back("components.MotionManager is missing");
    return;
  }
  const auto prefix = manager->find("defaultAnimName");
  if (prefix == manager->end() || !prefix->is_string() || prefix->get<std::string>().empty()) {
    problems.push_back("components.MotionManager.defaultAnimName must name the motions' prefix");
    return;
  }
  // EndTimes gives an empty list when even one entry is bad, so a single wrong time fails the
  // whole table here. Entries beyond the eleventh are accepted. MotionManager reads indices 0 to 9
  // as the motions' end times and index 10 as the hold point.
  const auto data = manager->find("animationData");
  const bool table = data != manager->end() && CompanionModelRules::EndTimes(*data).size() >= 
                     static_cast<std::size_t>(CompanionModelRules::kAnimationDataEntries);
  if (!table) problems.push_back("components.MotionManager.animationData needs 11 normalized times");

  const auto& animator = model.animator();
  if (!animator) {
    problems.push_back("the model has no motions");
    return;
  }
  // MotionManager freezes and resumes a motion by setting this parameter to 0 or 1, so it has to
  // be a float.
  const AnimatorParameter* speed = animator->FindParameter("Speed");
  if (!speed || speed->type != AnimatorParameterType::Float) problems.push_back("the animator needs a float \"Speed\"");
  for (int n = 1; n <= CompanionModelRules::kMotions; ++n) {
    const std::string name = StateName(prefix->get<std::string>(), n);
    const std::string trigger = fmt::format("AnimTrigger_{}", n);
    const AnimatorState* state = animator->FindState(name);
    if (!state) {
      problems.push_back(fmt::format("motion \"{}\" is missing", name));
      continue;
    }
    // A state not bound to "Speed" would play on while MotionManager tries to hold it at its loop
    // point.
    if (state->speedParameter != "Speed") problems.push_back(fmt::format("motion \"{}\" must play at \"Speed\"", name));
    const AnimatorParameter* p = animator->FindParameter(trigger);
    if (!p || p->type != AnimatorParameterType::Trigger) problems.push_back(fmt::format("the trigger \"{}\" is missing", trigger));
    // Leaving from "*" lets a motion start whatever state is current, and the transition to itself
    // lets the same motion be started again while it plays. Further conditions on the transition
    // are not rejected.
    const bool reached = std::any_of(animator->transitions.begin(), animator->transitions.end(), [&](const AnimatorTransition& t) {
      return t.from == "*" && t.to == name && t.canTransitionToSelf &&
             std::any_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
               return c.parameter == trigger && c.mode == AnimatorConditionMode::If;
             });
    });
    if (!reached) problems.push_back(fmt::format("no transition from \"*\" to \"{}\" on \"{}\" (toSelf)", name, trigger));
    // Motion 1 only has to loop; it is excused from the three events that mark the loop and end
    // parts of the others.
    if (n == 1) {
      if (!state->loop) problems.push_back(fmt::format("the resting motion \"{}\" must loop", name));
      continue;
    }
    std::vector<std::string> events;
    for (const AnimationEvent& e : state->events) events.push_back(e.name);
    const std::vector<std::string> wanted{"LoopStart", "LoopEnd", "MotionEnd"};
    // Other event names are dropped before the comparison, so LoopStart, Step, LoopEnd, MotionEnd
    // passes. A repeated or swapped event fails, since the filtered list must equal the wanted one
    // exactly.
    std::vector<std::string> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [&](const std::string& e) { return std::find(wanted.begin(), wanted.end(), e) != wanted.end(); });
    if (found != wanted) problems.push_back(fmt::format("motion \"{}\" needs the events LoopStart, LoopEnd, MotionEnd in that order", name));
  }
}

// Collects the indices of the parameters the app sets itself, then reports every motion curve that
// touches one of them, since the curve and the app would both write the same value.
void CheckParameters(const ModelDescription& model, std::vector<std::string>& problems) {
  // Taken even when the name has already failed its own rule; substr from position 0 is valid for
  // a name of any length.
  const std::string character = model.name().substr(0, 2);
  // This default holds unless the SetModelParameter component gives a string "cheekID".
  std::string cheek = "ParamCheek";
  const auto setter = model.components().find("SetModelParameter");
  if (setter != model.components().end() && setter->is_object() && setter->contains("cheekID") && (*setter)["cheekID"].is_string())
    cheek = (*setter)["cheekID"].get<std::string>();
  std::vector<int> appDriven;
  if (const int i = model.ParameterIndex(cheek); i >= 0) {
    appDriven.push_back(i);
  } else {
    problems.push_back(fmt::format("the cheek parameter \"{}\" is missing", cheek));
  }
  if (model.mouth().parameter < 0) {
    problems.push_back("the model has no mouth");
  } else {
    appDriven.push_back(model.mouth().parameter);
  }
  for (std::size_t i = 0; i < model.parameters().size(); ++i) {
    const ModelParameterInfo& p = model.parameters()[i];
    // Accessories and default parts share one scale, 0 shown and 1 hidden, but start at opposite
    // ends. Both need a range that covers 0 to 1: a maximum of 0.5 could never hide the part.
    const bool defaultPart = p.id == "ParamMegane1" || p.id == "ParamEarring";
    if (IsAccessoryParameter(p.id) && p.defaultValue != 1)
      problems.push_back(fmt::format("the accessory parameter \"{}\" must be 1 (hidden) by default", p.id));
    if (defaultPart && p.defaultValue != 0) problems.push_back(fmt::format("the default part \"{}\" must be 0 (shown) by default", p.id));
    if ((IsAccessoryParameter(p.id) || defaultPart) && (p.minimum > 0 || p.maximum < 1))
      problems.push_back(fmt::format("\"{}\" must reach 0 and 1", p.id));
    if (IsAccessoryParameter(p.id) || defaultPart) appDriven.push_back(static_cast<int>(i));
  }
  if (character == "03" && model.ParameterIndex("ParamMegane1") < 0) problems.push_back("character 03 needs its glasses \"ParamMegane1\"");
  if (character == "05" && model.ParameterIndex("ParamEarring") < 0) problems.push_back("character 05 needs its earrings \"ParamEarring\"");
  // Has to come after the loop above, which completes appDriven. Each offending curve adds its own
  // entry, so one motion may be named several times.
  for (const ModelMotion& motion : model.motions())
    for (const ModelCurve& curve : motion.curves)
      if (std::find(appDriven.begin(), appDriven.end(), curve.parameter) != appDriven.end())
        problems.push_back(fmt::format("motion \"{}\" animates \"{}\", which the app sets", motion.name,
                                       model.parameters()[static_cast<std::size_t>(curve.parameter)].id));
}

// One raycastable drawable for each of the two hit tags is enough, so the flags are gathered over
// all drawables and judged after the loop. The texture names are judged drawable by drawable, and
// only where a colour component asks for it.
void CheckDrawables(const ModelDescription& model, std::vector<std::string>& problems) {
  bool head = false, body = false;
  for (const ModelDrawableInfo& d : model.drawables()) {
    head = head || (d.hit && d.tag == "Head");
    body = body || (d.hit && d.tag == "Body");
    // A negative index means the drawable has no texture and must not reach the array.
    const std::string texture = d.texture >= 0 ? model.textures()[static_cast<std::size_t>(d.texture)].name : "";
    // Eleven characters are the eight of the model name, "_" and two digits, as in "01010201_03"
    // for model "01010201". The length is tested first, which keeps indices 9 and 10 in range.
    if (d.components.contains("TextureSetting") &&
        !(texture.size() == 11 && texture.compare(0, 9, model.name() + "_") == 0 && IsDigit(texture[9]) && IsDigit(texture[10])))
      problems.push_back(fmt::format("clothes drawable \"{}\" needs a texture named \"{}_\" and two digits", d.id, model.name()));
    // In "01_acc_tex_20301" the digits start at index 11: the 2 there is the slot, from 2 to 6,
    // and "0301" fills indices 12 to 15.
    if (d.components.contains("AccessoryTextureChange") &&
        !(texture.size() == 16 && texture[11] >= '2' && texture[11] <= '6' &&
          std::all_of(texture.begin() + 12, texture.end(), IsDigit)))
      problems.push_back(fmt::format("accessory drawable \"{}\" needs a texture named like \"{}_acc_tex_20301\"", d.id,
                                     model.name().substr(0, 2)));
  }
  if (!head) problems.push_back("no raycastable drawable is tagged \"Head\"");
  if (!body) problems.push_back("no raycastable drawable is tagged \"Body\"");
}

}  // namespace

// All or nothing: one entry without a time, or with one that is not a number from 0 to 1, empties
// the result, so a caller never gets a table with shifted indices. [0, 0.5, 1] gives three times,
// [0, 1.5] gives none. Bare numbers and objects may be mixed.
std::vector<float> CompanionModelRules::EndTimes(const nlohmann::json& data) {
  std::vector<float> times;
  if (!data.is_array()) return {};
  for (const nlohmann::json& entry : data) {
    const nlohmann::json* time = &entry;
    if (entry.is_object()) {
      const auto it = entry.find("time");
      if (it == entry.end()) return {};
      time = &*it;
    }
    // The type test must come first, because get<double> throws on a value that is not a number.
    if (!time->is_number() || time->get<double>() < 0 || time->get<double>() > 1) return {};
    times.push_back(time->get<float>());
  }
  return times;
}

// Both patterns must match the whole name. "06010201_03" fails because the characters end at 5,
// and "01_acc_tex_70101" because the slots end at 6.
bool CompanionModelRules::IsColourTextureName(const std::string& name) {
  static const std::regex clothes("0[1-5]01[0-9]{2}01_[0-9]{2}");
  static const std::regex accessory("0[1-5]_acc_tex_[2-6][0-9]{4}");
  return std::regex_match(name, clothes) || std::regex_match(name, accessory);
}

// "01010201" passes as 0, character 1, 01, costume 02, 01. The length test stands first so that
// the indexing and the compares after it stay inside the text.
bool CompanionModelRules::IsModelName(const std::string& name) {
  return name.size() == 8 && std::all_of(name.begin(), name.end(), IsDigit) && name[0] == '0' && name[1] >= '1' &&
         name[1] <= '5' && name.compare(2, 2, "01") == 0 && name.compare(6, 2, "01") == 0;
}

// A bad name does not end the check, so the later checks must cope with names of any length.
std::vector<std::string> CompanionModelRules::Check(const ModelDescription& model) {
  std::vector<std::string> problems;
  if (!IsModelName(model.name())) problems.push_back(fmt::format("\"{}\" is no model name (0, the character, 01, the costume, 01)", model.name()));
  CheckMotions(model, problems);
  CheckParameters(model, problems);
  CheckDrawables(model, problems);
  return problems;
}

}  // namespace nk
