// Checks the companions' profile list (content/resources/Characters) with the app's own
// reader, and against the rest of the content: each companion's name, age and birthday as
// the character master gives them, its model among the models, and each of its voices
// among the voice clips. A content folder without resources/Characters has none to check.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace nk::packer {

using ProfileFailure = std::function<void(const std::filesystem::path& file, const std::string& reason)>;

// True when the list may ship; otherwise each problem went to fail.
bool CheckProfiles(const std::filesystem::path& source, const ProfileFailure& fail);

}  // namespace nk::packer
