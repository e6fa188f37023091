/*
 * Writes a file through a temporary sibling and a rename, using POSIX calls. Failed calls become
 * exceptions that carry errno, and a catch-all block removes the temporary file before passing
 * them on. The sweep for leftovers recognises them by the ending that TemporaryPathFor appends, so
 * the two must change together.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace nk {
namespace {

// Reads errno, so it must be called before anything else can overwrite it.
[[noreturn]] void Throw(const std::string& what, const std::filesystem::path& path) {
  throw FileWriteError(errno, std::generic_category(), what + " " + path.string());
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    // is_regular_file follows links, so the is_symlink test is what spares a link to a plain file.
    if (path.extension() != ".tmp" || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    // Kept apart from ec, which ends the walk: a file that cannot be removed is skipped and not
    // counted.
    std::error_code removeError;
    if (fs::remove(path, removeError)) ++removed;
  }
  return removed;
}

void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         const AtomicWriteOptions& options) {
  const std::filesystem::path temporary = TemporaryPathFor(file);
  // A temporary file left by an earlier crash is replaced, never followed if it is a link.
  ::unlink(temporary.c_str());
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, options.mode));
  if (fd.get() < 0) Throw("cannot create", temporary);
  try {
    // The umask can strip bits from the mode given to open; this sets exactly the requested ones.
    if (::fchmod(fd.get(), options.mode) != 0) Throw("cannot set the mode of", temporary);
    std::size_t done = 0;
    while (done < bytes.size()) {
      // One write may take fewer bytes than asked, so the loop continues from done.
      const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Throw("cannot write", temporary);
      done += static_cast<std::size_t>(n);
    }
    // Must precede the rename, or a crash could leave the new name on data that never reached the
    // disk.
    if (::fsync(fd.get()) != 0) Throw("cannot flush", temporary);
    // Release comes first so that the destructor does not close the same number again, even when
    // close fails.
    if (::close(fd.Release()) != 0) Throw("cannot close", temporary);
    if (options.beforeRename) options.beforeRename(temporary);
    if (::rename(temporary.c_str(), file.c_str()) != 0) Throw("cannot rename over", file);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // A bare file name has no parent path; its folder is the current one.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());  // best effort: the data itself is already safe
}

}  // namespace nk
