// The operator's local server as the program of its own (nukurin-server) that the driver's
// "http serve" starts and ends: the app links none of the server. The program runs until
// this object goes (an end signal, then a kill if it lingers) or the thread that started it
// ends, so a driver that dies takes it along.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace nk {

class LocalServerProcess {
 public:
  struct Options {
    std::filesystem::path program;
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    int port = 0;
    // Real seconds to wait for the program to listen.
    double startSeconds = 10;
  };

  // Starts the program and returns once it listens. Throws std::runtime_error with why it
  // did not (it could not start, it ended, or it said nothing in time); what the program
  // wrote about it is on the standard error.
  explicit LocalServerProcess(const Options& options);
  ~LocalServerProcess();
  LocalServerProcess(const LocalServerProcess&) = delete;
  LocalServerProcess& operator=(const LocalServerProcess&) = delete;

  // "http://127.0.0.1:<port>", and that with "/api".
  const std::string& origin() const { return origin_; }
  const std::string& apiRoot() const { return apiRoot_; }

  // nukurin-server beside the running binary, else the build tree's.
  static std::filesystem::path DefaultProgram();

 private:
  void Stop();

  pid_t pid_ = -1;
  // The read end of the program's standard output, kept open so that it never writes into
  // a closed pipe.
  int output_ = -1;
  std::string origin_;
  std::string apiRoot_;
};

}  // namespace nk
