// What the server client needs of the text table: the text of a key, for the messages of
// its dialogs. The table lives above the client; the app installs the port.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nk {

class TextLookup {
 public:
  virtual ~TextLookup() = default;
  // Empty when the table lacks the key or could not be read.
  virtual std::optional<std::string> Find(std::string_view key) = 0;
};

}  // namespace nk
