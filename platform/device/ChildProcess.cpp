/*
 * Spawns a program without waiting for it and leaves a detached thread to collect its exit status,
 * so no zombie remains.
 */
#include "platform/device/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace nk {

std::string StartDetached(std::vector<std::string> argv) {
  if (argv.empty()) return "no program";
  std::vector<char*> words;
  for (std::string& word : argv) words.push_back(word.data());
  // posix_spawnp finds the end of the arguments by this null.
  words.push_back(nullptr);
  pid_t pid = 0;
  if (int rc = posix_spawnp(&pid, argv[0].c_str(), nullptr, nullptr, words.data(), environ); rc != 0)
    return std::strerror(rc);
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return {};
}

}  // namespace nk
