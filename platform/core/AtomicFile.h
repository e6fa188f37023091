// Replacing a file so that a crash or a failure never leaves it half written: the bytes go
// to a temporary file in the same folder, are flushed to disk, and the temporary file is
// renamed over the old one (then the folder is flushed, so the rename itself persists).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <system_error>

namespace nk {

// A file that could not be written; the old one is intact. code() says why.
struct FileWriteError : std::system_error {
  using std::system_error::system_error;
};

struct AtomicWriteOptions {
  // Permission bits of the new file (the user's umask does not widen them).
  mode_t mode = 0600;
  // Called after the temporary file is complete and before the rename; a test makes it
  // throw to stand for an interruption there.
  std::function<void(const std::filesystem::path& temporary)> beforeRename;
};

// Throws FileWriteError when a step fails; the old file is then untouched and the
// temporary file removed.
void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         const AtomicWriteOptions& options = {});

// The temporary file WriteFileAtomically uses for `file`.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);

// Removes the temporary files a killed run left in a folder and the folders under it (plain
// files ending in ".tmp"; links are not followed); how many. Call it at start, before
// anything writes there.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace nk
