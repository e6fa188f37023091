/*
 * Runs the local server as a child process and learns from its first line of output where it
 * listens. The constructor forks, points the child's standard output at a pipe and blocks until
 * that line arrives, the child ends or the time runs out. It then keeps the process id, the read
 * end of the pipe and the two addresses cut from the line. Any failure after the fork goes through
 * Stop, which the destructor uses too.
 */
#include "app/driver/LocalServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/assets/InstalledFolder.h"

namespace nk {
namespace {

// The ready line must start with exactly this text; its length also marks where the origin begins.
constexpr std::string_view kReady = "nukurin-server: listening on ";

std::runtime_error Failure(const std::string& what) { return std::runtime_error("nukurin-server: " + what); }

// The exit of a program that has ended, as words.
std::string EndOf(int status) {
  if (WIFEXITED(status)) return "it ended with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "it was ended by signal " + std::to_string(WTERMSIG(status));
  return "it ended";
}

// Waits for the program's end for at most the time; true when it ended (and was reaped).
bool AwaitEnd(pid_t pid, std::chrono::milliseconds limit, int* status = nullptr) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int ignored = 0;
  int& s = status ? *status : ignored;
  while (true) {
    const pid_t done = waitpid(pid, &s, WNOHANG);
    // An error other than an interruption means there is no such child left to wait for, so it
    // counts as ended; the status is not filled in then.
    if (done == pid || (done < 0 && errno != EINTR)) return true;
    // Tested after waitpid, so even a zero limit looks at the child once.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The first line the program writes, within the time; empty when it closed its output first.
std::string ReadFirstLine(int fd, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string line;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) throw Failure("it did not start listening in time");
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    // A time-out goes back to the check at the top of the loop, which throws.
    if (polled <= 0) continue;
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End of output before a newline: a partial line is dropped.
    if (n <= 0) return {};
    // A pipe may deliver the line in pieces, so they are gathered until a newline shows up.
    line.append(buffer, static_cast<std::size_t>(n));
    if (const std::size_t end = line.find('\n'); end != std::string::npos) return line.substr(0, end);
  }
}

}  // namespace

std::filesystem::path LocalServerProcess::DefaultProgram() {
  const std::filesystem::path beside = ExecutableFolder() / "nukurin-server";
  if (access(beside.c_str(), X_OK) == 0) return beside;
#ifdef NK_LOCAL_SERVER_PROGRAM
  return NK_LOCAL_SERVER_PROGRAM;
#else
  // Returned even when nothing is there, so that the constructor's error can name the path.
  return beside;
#endif
}

LocalServerProcess::LocalServerProcess(const Options& options) {
  if (access(options.program.c_str(), X_OK) != 0) throw Failure("no program at " + options.program.string());
  std::vector<std::string> words = {options.program.string(), "--data",    options.dataFolder.string(),
                                    "--content",              options.contentFolder.string(),
                                    "--port",                 std::to_string(options.port)};
  // These pointers look into words, which must stay unchanged until exec. They are built before
  // the fork because the child must not allocate.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  // Close-on-exec keeps both ends out of the started program; the copy that dup2 makes as standard
  // output does not carry the flag.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw Failure(std::string("no pipe: ") + std::strerror(errno));
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    // Saved first, since close may overwrite errno.
    const int error = errno;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    throw Failure(std::string("it could not start: ") + std::strerror(error));
  }
  if (pid == 0) {
    // Only async-signal-safe calls until exec: the parent has other threads.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have died before prctl took effect, and then no signal would come; a changed
    // parent id reveals that.
    if (getppid() != parent) _exit(127);
    dup2(pipeEnds[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this end open, the read would never see the end of output if the child
  // died.
  close(pipeEnds[1]);
  pid_ = pid;
  // Kept open after the first line: a later write by the child to a pipe without a reader would
  // raise SIGPIPE.
  output_ = pipeEnds[0];
  try {
    const std::string line = ReadFirstLine(output_, options.startSeconds);
    if (line.empty()) {
      int status = 0;
      AwaitEnd(pid_, std::chrono::seconds(5), &status);
      // The child is reaped, so Stop must not signal an id that the system may have given to
      // another process.
      pid_ = -1;
      throw Failure(EndOf(status) + " before it listened");
    }
    // "nukurin-server: listening on <origin> (API <root>)"
    const std::size_t api = line.find(" (API ");
    if (!line.starts_with(kReady) || api == std::string::npos || !line.ends_with(")"))
      throw Failure("it said something else than where it listens");
    origin_ = line.substr(kReady.size(), api - kReady.size());
    apiRoot_ = line.substr(api + 6, line.size() - api - 7);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the child and the pipe are released
    // here.
    Stop();
    throw;
  }
}

LocalServerProcess::~LocalServerProcess() { Stop(); }

void LocalServerProcess::Stop() {
  if (pid_ > 0) {
    // SIGTERM lets the program end by itself; SIGKILL follows only after five seconds.
    kill(pid_, SIGTERM);
    if (!AwaitEnd(pid_, std::chrono::seconds(5))) {
      kill(pid_, SIGKILL);
      AwaitEnd(pid_, std::chrono::seconds(5));
    }
    pid_ = -1;
  }
  if (output_ >= 0) close(output_);
  // With both members at -1, a second Stop does nothing.
  output_ = -1;
}

}  // namespace nk
