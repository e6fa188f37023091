// The desktop's notification service through the notify-send program: started with the
// title and the text as arguments of their own (fork and exec, never a shell), after "--"
// so that no text can pass for an option. Present only where the program is on the PATH
// and a session bus is announced.
#pragma once

#include <optional>
#include <string>

namespace nk {

class NotifySend {
 public:
  // The service when this session has one.
  static std::optional<NotifySend> Find();
  explicit NotifySend(std::string program) : program_(std::move(program)) {}

  // Starts the program and returns at once; false (logged) when it could not be started.
  bool Show(const std::string& title, const std::string& text) const;

  const std::string& program() const { return program_; }

 private:
  std::string program_;
};

}  // namespace nk
