/*
 * Locates folders by the running binary's own path, which Linux gives as the link /proc/self/exe,
 * and not by the directory the app was started from.
 */
#include "platform/assets/InstalledFolder.h"

#include <system_error>

namespace nk {
namespace {

bool IsDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Only if the link cannot be read does the working directory stand in.
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

std::filesystem::path InstalledFolder(std::string_view name, const char* buildFallback) {
  const std::filesystem::path beside = ExecutableFolder() / name;
  if (IsDirectory(beside)) return beside;
  if (buildFallback && IsDirectory(buildFallback)) return buildFallback;
  // Returned although it is no directory, so the caller still gets a definite path.
  return beside;
}

}  // namespace nk
