// A master table as a component: loaded from the asset catalog and parsed the first time
// somebody asks, then kept for the component's life. Three states: not loaded, loading
// (isLoading), loaded (a table is present). Callbacks waiting on one load run after it, in
// the order they asked; the file is parsed once.
//
// A load that fails (no such asset, bytes that do not decrypt, a row that does not parse)
// installs nothing: the table is parsed into a new object and installed only when the
// whole file parsed. The failure is logged with the address and the reason, isLoading is
// cleared, the callbacks waiting on that load are dropped, and the next request loads
// again. GetCoroutine raises MasterDataError to its awaiter instead of waiting for good.
//
// The component getters of the tables follow one pattern (Answer): the real value when
// the table is parsed, else a fixed default while the request starts or joins the load.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/DataTableBase.h"
#include "foundation/master/MasterDataError.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/fields/JsonFieldReader.h"

namespace nk {

template <class T>
class DataTable : public DataTableBase {
 public:
  using LoadCallback = std::function<void(T&)>;

  // Calls load(table) before returning when the table is parsed; otherwise joins the load
  // in progress or starts one, and calls load(table) when it completes. A null load only
  // warms the table.
  virtual void Get(LoadCallback load) {
    if (table) {
      if (load) load(*table);
      return;
    }
    if (!isLoading) Load();
    if (table) {  // a synchronous Load
      if (load) load(*table);
      return;
    }
    if (!asyncOperation || !isLoading) return;
    asyncOperation->Completed(WhileAlive(this, [this, load](const AssetLoad& done) {
      if (!table) Install(done);
      if (table && load) load(*table);
    }));
  }

  // The parsed table, or null. Starts nothing.
  T* Get() const { return table.get(); }
  bool IsLoaded() const override { return table != nullptr; }

  // The awaitable Get: ends after calling load(table), in its first step when the table
  // is parsed. Throws MasterDataError when the load it waits on fails, or when this
  // component is destroyed first.
  Task<void> GetCoroutine(LoadCallback load) {
    NK_ASSERT(load, "GetCoroutine needs a callback");
    // Not a member coroutine, which would end silently with this component: it outlives a
    // destroyed component to raise the error, and reads it only through the Ref.
    return [](Ref<DataTable> self, LoadCallback load) -> Task<void> {
      auto received = std::make_shared<T*>(nullptr);
      const std::uint64_t failuresBefore = self->failureCount();
      self->Get([received](T& t) { *received = &t; });
      while (!*received) {
        if (!self) throw MasterDataError("the master table's component was destroyed during its load");
        if (self->table) {
          *received = self->table.get();
          break;
        }
        if (!self->isLoading && self->failureCount() != failuresBefore)
          throw MasterDataError("the master table \"" + self->tableReference +
                                "\" was not loaded: " + self->lastError());
        co_await NextFrame();
      }
      load(**received);
    }(this, std::move(load));
  }

  // Starts an asset load of tableReference. On a table that is present already it loads
  // again, sets isLoading until that load ends, and never parses again.
  void Load() override {
    isLoading = true;
    auto load = AssetCatalog::Of(engine()).LoadAsync(tableReference);
    asyncOperation = load;
    load->Completed(WhileAlive(this, [this](const AssetLoad& done) {
      if (!table) Install(done);
      if (asyncOperation && asyncOperation->serial() == done.serial()) isLoading = false;
    }));
  }

  // Loads tableReference again, a download having replaced its file: the new table takes
  // the present one's place once the file parsed whole; a failure keeps the present one
  // (logged). Until then every request is answered from the present table.
  void Reload() override {
    isLoading = true;
    auto load = AssetCatalog::Of(engine()).LoadAsync(tableReference);
    asyncOperation = load;
    load->Completed(WhileAlive(this, [this](const AssetLoad& done) {
      Install(done, Replacing::Yes);
      if (asyncOperation && asyncOperation->serial() == done.serial()) isLoading = false;
    }));
  }

  // The table from the asset's bytes (decrypted when encrypted). Throws on failure.
  std::unique_ptr<T> ParseData(std::span<const std::uint8_t> asset) { return Parse(DecodeText(asset)); }

  // A table object with a field list is one JSON object, read through that list (its keys
  // are the field names); any other is a CSV table of rows (CsvTableReader). Throws
  // MasterDataError; installs nothing.
  virtual std::unique_ptr<T> Parse(std::string_view text) {
    if constexpr (FieldRecord<T>) {
      auto parsed = std::make_unique<T>();
      try {
        ReadJsonFields(ParseJsonObject(text, "the table"), *parsed);
      } catch (const FieldError& e) {
        throw MasterDataError(std::string("not a valid table object: ") + e.what());
      }
      return parsed;
    } else {
      return CsvTableReader::Read<T>(text);
    }
  }

 protected:
  // The synchronous-getter pattern: compute(table) when the table is parsed, then `then`;
  // else fallback, while the request starts or joins the load. Later, the load's callback
  // computes again (a lookup error then reaches the log) and calls `then`; its value is
  // discarded.
  template <class R, class Compute>
  R Answer(R fallback, Compute compute, std::function<void()> then = {}) {
    if (table) {
      R value = compute(*table);
      if (then) then();
      return value;
    }
    Get([compute, then](T& t) {
      (void)compute(t);
      if (then) then();
    });
    return fallback;
  }

  enum class Replacing { No, Yes };
  // Parses the finished load into a new table and installs it only when it parsed whole,
  // in place of the present one when replacing. One load is tried once, however many
  // callbacks wait on it.
  void Install(const AssetLoad& done, Replacing replacing = Replacing::No) {
    if (triedSerial_ == done.serial()) return;
    if (table && replacing == Replacing::No) return;
    triedSerial_ = done.serial();
    if (done.status() == AssetLoadStatus::Failed) {
      ReportFailure(done.error());
      return;
    }
    try {
      std::unique_ptr<T> parsed = ParseData(done.bytes());
      table = std::move(parsed);
      ClearFailure();
      installed.Invoke();
    } catch (const std::exception& e) {
      ReportFailure(e.what());
    }
  }

  std::unique_ptr<T> table;

 private:

  std::uint64_t triedSerial_ = 0;
};

}  // namespace nk
