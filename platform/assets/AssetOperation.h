// The handle of one download-side request of the catalog (a download size, a download of a
// label's files): its completion (0 to 1) while it runs, then its end with a byte count or
// a reason. It ends on the main thread, in a later frame than the one that started it;
// callers poll it once per frame.
#pragma once

#include <cstdint>
#include <string>

namespace nk {

enum class AssetOperationStatus { Running, Succeeded, Failed };

class AssetOperation {
 public:
  explicit AssetOperation(std::string name) : name_(std::move(name)) {}

  // What was asked, for logs ("download size of default").
  const std::string& name() const { return name_; }
  AssetOperationStatus status() const { return status_; }
  bool isDone() const { return status_ != AssetOperationStatus::Running; }
  bool failed() const { return status_ == AssetOperationStatus::Failed; }
  // 0 to 1; 1 once it succeeded.
  float percentComplete() const { return percent_; }
  // Once it succeeded: the bytes to download (a size request) or downloaded (a download).
  std::int64_t bytes() const { return bytes_; }
  // Why it failed, for logs.
  const std::string& error() const { return error_; }

  // Called by the catalog only. The completion never goes down, and stays below 1 until
  // the end.
  void SetPercent(float percent);
  void Succeed(std::int64_t bytes);
  void Fail(std::string error);

 private:
  std::string name_;
  AssetOperationStatus status_ = AssetOperationStatus::Running;
  float percent_ = 0;
  std::int64_t bytes_ = 0;
  std::string error_;
};

}  // namespace nk
