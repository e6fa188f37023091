/*
 * Converts a text slot to UTF-8; a missing text and an empty one both give "".
 */
#include "scenario/script/AdvScpCmd.h"

#include "platform/text/Utf16.h"

namespace nk {

std::string AdvScpCmd::TextUtf8(std::size_t slot) const {
  const std::u16string* text = Text(slot);
  return text ? Utf16ToUtf8(*text) : std::string();
}

}  // namespace nk
