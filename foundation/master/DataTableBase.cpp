/*
 * Supplies the type-independent steps of a table load: turning asset bytes into text, and
 * recording and logging a failure.
 */
#include "foundation/master/DataTableBase.h"

#include "foundation/master/Encryption.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {

std::string DataTableBase::DecodeText(std::span<const std::uint8_t> asset) const {
  if (encrypted) return Encryption::Of(engine()).DecryptStringFromBytes(asset);
  std::string_view text(reinterpret_cast<const char*>(asset.data()), asset.size());
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first cell or precede
  // the JSON.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return std::string(text);
}

void DataTableBase::ReportFailure(std::string_view reason) {
  lastError_ = std::string(reason);
  // GetCoroutine compares this count with its starting value to notice a failure during its wait.
  ++failureCount_;
  Log::Error("The master table \"{}\" was not loaded: {}", tableReference, reason);
}

}  // namespace nk
