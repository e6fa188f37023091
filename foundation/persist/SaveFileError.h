// Why a save file could not be loaded: it is not there, or it is there but does not decrypt
// or decode as a record. Messages name the file and the fault, never the file's contents.
#pragma once

#include <stdexcept>
#include <string>

namespace nk {

enum class SaveFileFault { Missing, Corrupt };

class SaveFileError : public std::runtime_error {
 public:
  SaveFileError(SaveFileFault fault, const std::string& what) : std::runtime_error(what), fault_(fault) {}
  SaveFileFault fault() const { return fault_; }

 private:
  SaveFileFault fault_;
};

}  // namespace nk
