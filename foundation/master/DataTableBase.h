// The untyped half of a master-table component: its catalog address, the cipher flag, the
// load in progress and the failure report. DataTable<T> adds the parsed table.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/assets/AssetLoad.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace nk {

class DataTableBase : public Component {
 public:
  // The catalog address of the table's file.
  std::string tableReference;
  // Whether the file's bytes are cipher text.
  bool encrypted = true;

  bool IsLoading() const { return isLoading; }
  // Whether a parsed table is installed.
  virtual bool IsLoaded() const = 0;
  // Starts loading the table's file (see DataTable::Load).
  virtual void Load() = 0;
  // Loads the file at tableReference again, to put it in place of the table present (see
  // DataTable::Reload).
  virtual void Reload() = 0;
  // Why the last load or parse failed; empty once a table is installed.
  const std::string& lastError() const { return lastError_; }
  // Fires each time a parsed table is installed, the first one or one that replaces it.
  Event<> installed;

 protected:
  // The table's text from the asset's bytes: decrypted with the engine's data-file cipher
  // when encrypted, else the bytes as they are.
  std::string DecodeText(std::span<const std::uint8_t> asset) const;
  // Logs the address and the reason, never the key, and counts the failure.
  void ReportFailure(std::string_view reason);
  void ClearFailure() { lastError_.clear(); }
  std::uint64_t failureCount() const { return failureCount_; }

  std::shared_ptr<AssetLoad> asyncOperation;
  bool isLoading = false;

 private:
  std::string lastError_;
  std::uint64_t failureCount_ = 0;
};

}  // namespace nk
