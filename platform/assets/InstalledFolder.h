// Where a folder that ships with the app is found: beside the binary when it is installed
// there, else in the build tree (the fallback the build compiles in).
#pragma once

#include <filesystem>
#include <string_view>

namespace nk {

std::filesystem::path ExecutableFolder();
// <folder of the binary>/name when that is a directory, else buildFallback when that is
// one, else the first.
std::filesystem::path InstalledFolder(std::string_view name, const char* buildFallback);

}  // namespace nk
