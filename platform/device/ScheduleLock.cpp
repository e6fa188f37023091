/*
 * Holds an exclusive flock through an open descriptor, with fd_ at -1 whenever the lock is not
 * held.
 */
#include "platform/device/ScheduleLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace nk {

ScheduleLock::ScheduleLock(std::filesystem::path scheduleFile) : path_(std::move(scheduleFile)) { path_ += ".lock"; }

ScheduleLock::~ScheduleLock() { Unlock(); }

bool ScheduleLock::TryLock() {
  if (fd_ >= 0) return true;
  std::error_code error;
  // An error here is ignored, since open fails below if the folder is missing.
  std::filesystem::create_directories(path_.parent_path(), error);
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void ScheduleLock::Unlock() {
  // Makes a second Unlock, or the destructor after one, harmless.
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace nk
