/*
 * Compares the profile list with the character master, the model folders and the voice clips.
 * CheckProfiles reads and parses both files first and gives up if either fails, since nothing can
 * be compared without them. After that each mismatch goes to fail and the loop goes on, so one run
 * lists them all. The profile list leads: a character of the master without a profile is not
 * reported.
 */
#include "tools/packer/ProfileChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "characters/profile/CharacterProfileData.h"
#include "foundation/master/CharMasterComponents.h"

namespace nk::packer {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "4/12" of the master as the page shows it: "4月12日".
std::string DayText(const std::string& masterBirthday) {
  // Month and day are copied as written, so "04/12" gives "04月12日", which does not equal "4月12日".
  // A value without a slash comes back unchanged.
  const std::size_t slash = masterBirthday.find('/');
  if (slash == std::string::npos) return masterBirthday;
  return masterBirthday.substr(0, slash) + "月" + masterBirthday.substr(slash + 1) + "日";
}

}  // namespace

bool CheckProfiles(const fs::path& source, const ProfileFailure& fail) {
  const fs::path file = source / "resources" / (std::string(CharacterProfileData::kResourcePath) + ".json");
  const fs::path masterFile = source / "master" / "CharMaster.csv";
  // Content without the scene's resources (a table-only folder) has no list to check.
  if (!fs::exists(file.parent_path())) return true;
  CharacterProfileData data;
  std::unique_ptr<CharMaster> master;
  try {
    // A folder that exists without the list file gets this far; ReadText then throws, and the list
    // is reported as unreadable.
    data = CharacterProfileData::Parse(ReadText(file));
  } catch (const std::exception& e) {
    fail(file, e.what());
    return false;
  }
  try {
    CharMasterComponents table;
    master = table.Parse(ReadText(masterFile));
  } catch (const std::exception& e) {
    fail(masterFile, e.what());
    return false;
  }
  bool good = true;
  // Every mismatch goes through here, so none can be reported without also turning the result to
  // false.
  const auto problem = [&](const std::string& reason) {
    fail(file, reason);
    good = false;
  };
  for (const CharacterProfile& p : data.list) {
    const auto row = std::find_if(master->table.begin(), master->table.end(),
                                  [&](const CharMaster::CharMasterData& r) { return r.id == p.id; });
    // The comparisons below read the row, so an unknown id ends the checks of this profile, its
    // model and voices included.
    if (row == master->table.end()) {
      problem(fmt::format("character {} is not in CharMaster.csv", p.id));
      continue;
    }
    if (p.name != row->name) problem(fmt::format("character {} is \"{}\" in CharMaster.csv, not \"{}\"", p.id, row->name, p.name));
    // The texts must match exactly: an age of 17 in the master asks for "17歳" in the profile.
    if (p.age != fmt::format("{}歳", row->age))
      problem(fmt::format("character {} is {} in CharMaster.csv, not \"{}\"", p.id, row->age, p.age));
    if (p.birthday != DayText(row->birthday))
      problem(fmt::format("character {} was born on {} by CharMaster.csv, not \"{}\"", p.id, row->birthday, p.birthday));
    if (!fs::exists(source / "models" / p.model / "model.json"))
      problem(fmt::format("character {}: there is no model {}", p.id, p.model));
    // Gathers the clips in a copy, so the parsed profile stays as it was. An empty select or
    // decide voice counts as none and is left out.
    std::vector<std::string> voices = p.sampleVoice;
    for (const std::string* one : {&p.selectVoice, &p.decideVoice})
      if (!one->empty()) voices.push_back(*one);
    for (const std::string& voice : voices)
      if (!fs::exists(source / "resources" / "Sound" / "Voice" / (voice + ".ogg")))
        problem(fmt::format("character {}: there is no voice clip {}", p.id, voice));
  }
  return good;
}

}  // namespace nk::packer
