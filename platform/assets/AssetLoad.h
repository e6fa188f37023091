// The handle of one asynchronous asset load. It ends on the main thread, in a later frame
// than the one that started it; then its handlers run in the order they were attached. A
// handler attached after the end runs at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nk {

enum class AssetLoadStatus { Loading, Succeeded, Failed };

class AssetLoad {
 public:
  using Handler = std::function<void(const AssetLoad&)>;

  AssetLoad(std::string address, std::uint64_t serial);

  const std::string& address() const { return address_; }
  // Unique among the loads of one engine's catalog.
  std::uint64_t serial() const { return serial_; }
  AssetLoadStatus status() const { return status_; }
  bool isDone() const { return status_ != AssetLoadStatus::Loading; }
  // The asset's bytes once it succeeded.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // Why it failed, for logs.
  const std::string& error() const { return error_; }

  void Completed(Handler handler);

  // Called once by the loader. A handler that throws is logged; the others still run.
  void Succeed(std::vector<std::uint8_t> bytes);
  void Fail(std::string error);

 private:
  void Finish();

  std::string address_;
  std::uint64_t serial_;
  AssetLoadStatus status_ = AssetLoadStatus::Loading;
  std::vector<std::uint8_t> bytes_;
  std::string error_;
  std::vector<Handler> handlers_;
};

}  // namespace nk
