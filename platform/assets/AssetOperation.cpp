/*
 * Moves an operation from running to one of two ends, each reachable once, and keeps its
 * completion rising until then.
 */
#include "platform/assets/AssetOperation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Assert.h"

namespace nk {

void AssetOperation::SetPercent(float percent) {
  // Written as a negation so that NaN is dropped too, as every comparison with it is false.
  if (isDone() || !(percent > percent_)) return;
  // The largest float below 1: a ratio that rounds up to 1 is held there until Succeed.
  percent_ = std::min(percent, std::nextafter(1.0f, 0.0f));
}

void AssetOperation::Succeed(std::int64_t bytes) {
  NK_ASSERT(!isDone(), "an asset operation ended twice");
  bytes_ = bytes;
  percent_ = 1;
  status_ = AssetOperationStatus::Succeeded;
}

void AssetOperation::Fail(std::string error) {
  NK_ASSERT(!isDone(), "an asset operation ended twice");
  error_ = std::move(error);
  status_ = AssetOperationStatus::Failed;
}

}  // namespace nk
