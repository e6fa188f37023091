/*
 * Reads the companions' profiles from JSON and refuses the whole list at the first entry that
 * breaks a rule. Load fetches the built-in text and hands it to Parse, which checks the outer
 * object, passes each entry to ReadEntry and rejects repeated ids. Errors travel as
 * CharacterProfileError, prefixed with the entry's position, until Load logs them.
 */
#include "characters/profile/CharacterProfileData.h"

#include <fmt/format.h>

#include <set>

#include "platform/assets/BuiltinResources.h"
#include "platform/core/Log.h"
#include "platform/fields/JsonFieldReader.h"

namespace nk {
namespace {

bool Digits(std::string_view text, std::size_t from, std::size_t count) {
  // Tested first so that the loop never indexes past the end of a short text.
  if (text.size() < from + count) return false;
  for (std::size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// "vo_0N_dddd" of this character.
bool OwnVoice(const std::string& name, int id) {
  // For id 3 the prefix is "vo_03_", so "vo_03_0012" passes, while "vo_02_0012" and "vo_03_12" do
  // not.
  const std::string prefix = fmt::format("vo_{:02}_", id);
  return name.size() == prefix.size() + 4 && name.starts_with(prefix) && Digits(name, prefix.size(), 4);
}

// "0N01cc01" of this character: its costume of category cc.
bool OwnModel(const std::string& name, int id) {
  // For id 3, "03010201" passes: it starts with "0301", ends with "01", and the "02" between them
  // is the free category.
  return name.size() == 8 && Digits(name, 0, 8) && name.compare(0, 4, fmt::format("0{}01", id)) == 0 &&
         name.compare(6, 2, "01") == 0;
}

// The keys of a field list.
struct KeyCollector {
  std::set<std::string, std::less<>> keys;
  template <class T>
  void Field(std::string_view key, T&) {
    keys.emplace(key);
  }
};

// Runs an empty profile through Fields just to gather the key names, so a field added to NK_FIELDS
// becomes required here without another list to update.
void CheckKeys(const nlohmann::json& entry, const std::string& where) {
  KeyCollector collect;
  CharacterProfile none;
  CharacterProfile::Fields(none, collect);
  const auto& keys = collect.keys;
  // Unknown keys are looked for before absent ones, so a misspelled key is reported by the
  // spelling found in the entry.
  for (const auto& [key, value] : entry.items())
    if (!keys.contains(key)) throw CharacterProfileError(fmt::format("{}: unknown key \"{}\"", where, key));
  for (const std::string& key : keys)
    if (!entry.contains(key)) throw CharacterProfileError(fmt::format("{}: no \"{}\"", where, key));
}

CharacterProfile ReadEntry(const nlohmann::json& entry, const std::string& where) {
  if (!entry.is_object()) throw CharacterProfileError(where + ": not an object");
  CheckKeys(entry, where);
  CharacterProfile profile;
  try {
    JsonFieldReader reader(entry, "key");
    CharacterProfile::Fields(profile, reader);
  } catch (const FieldError& e) {
    throw CharacterProfileError(fmt::format("{}: {}", where, e.what()));
  }
  if (profile.id < 1 || profile.id > 5) throw CharacterProfileError(fmt::format("{}: id {} is not 1 to 5", where, profile.id));
  if (profile.name.empty()) throw CharacterProfileError(where + ": no name");
  if (!OwnModel(profile.model, profile.id))
    throw CharacterProfileError(fmt::format("{}: model \"{}\" is not one of character {}", where, profile.model, profile.id));
  std::vector<std::string> voices = profile.sampleVoice;
  // These two lines may be empty and are then not checked; an empty string inside sampleVoice
  // still fails OwnVoice.
  for (const std::string* one : {&profile.selectVoice, &profile.decideVoice})
    if (!one->empty()) voices.push_back(*one);
  for (const std::string& voice : voices)
    if (!OwnVoice(voice, profile.id))
      throw CharacterProfileError(fmt::format("{}: voice \"{}\" is not one of character {}", where, voice, profile.id));
  return profile;
}

}  // namespace

int CharacterProfileData::Wrap(int index, int count) {
  if (count <= 0) return 0;
  // The remainder takes the sign of index: with a count of 5, -1 stays -1 and becomes 4, and -7
  // gives -2 and becomes 3.
  const int r = index % count;
  return r < 0 ? r + count : r;
}

const CharacterProfile* CharacterProfileData::At(int index) const {
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(Wrap(index, Count()))];
}

CharacterProfileData CharacterProfileData::Parse(std::string_view json) {
  nlohmann::json root;
  try {
    root = ParseJsonObject(json, "the profile list");
  } catch (const FieldError& e) {
    throw CharacterProfileError(e.what());
  }
  // The order matters: contains runs before the indexing, which would otherwise insert a null
  // "profiles" into the object.
  if (root.size() != 1 || !root.contains("profiles") || !root["profiles"].is_array())
    throw CharacterProfileError("the profile list is an object with one key, \"profiles\", a list");
  CharacterProfileData data;
  std::set<int> ids;
  for (std::size_t i = 0; i < root["profiles"].size(); ++i) {
    CharacterProfile profile = ReadEntry(root["profiles"][i], fmt::format("profile {}", i));
    // insert reports false in second when the id is already in the set.
    if (!ids.insert(profile.id).second)
      throw CharacterProfileError(fmt::format("profile {}: id {} comes twice", i, profile.id));
    data.list.push_back(std::move(profile));
  }
  if (data.list.empty()) throw CharacterProfileError("the profile list is empty");
  return data;
}

std::shared_ptr<const CharacterProfileData> CharacterProfileData::Load(Engine& engine) {
  auto data = std::make_shared<CharacterProfileData>();
  std::optional<BuiltinResource> file = BuiltinResources::Of(engine).Load(kResourcePath);
  if (!file) {
    Log::Error("The companions' profiles are missing: {} is not in the built-in resources", kResourcePath);
    return data;
  }
  // The assignment happens only once Parse has returned, so a bad entry leaves the list empty and
  // not half filled.
  try {
    *data = Parse(file->text());
  } catch (const CharacterProfileError& e) {
    Log::Error("The companions' profiles cannot be read: {}", e.what());
  }
  return data;
}

}  // namespace nk
