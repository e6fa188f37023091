/*
 * Ends a load once and tells those waiting for it. Handlers attached before the end wait in
 * handlers_; Succeed or Fail stores the result and the status, then Finish passes the load itself
 * to each handler.
 */
#include "platform/assets/AssetLoad.h"

#include "platform/core/Assert.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

void RunHandler(const AssetLoad::Handler& handler, const AssetLoad& load) {
  try {
    handler(load);
  } catch (const std::exception& e) {
    Log::Error("A completion handler of the asset load \"{}\" failed: {}", load.address(), e.what());
  }
}

}  // namespace

AssetLoad::AssetLoad(std::string address, std::uint64_t serial) : address_(std::move(address)), serial_(serial) {}

void AssetLoad::Completed(Handler handler) {
  if (!handler) return;
  if (isDone()) {
    // It is never stored, since Finish has already emptied the list and will not run again.
    RunHandler(handler, *this);
    return;
  }
  handlers_.push_back(std::move(handler));
}

void AssetLoad::Succeed(std::vector<std::uint8_t> bytes) {
  NK_ASSERT(!isDone(), "an asset load ended twice");
  bytes_ = std::move(bytes);
  // The status changes before Finish, so a handler sees isDone() true and can read the bytes.
  status_ = AssetLoadStatus::Succeeded;
  Finish();
}

void AssetLoad::Fail(std::string error) {
  NK_ASSERT(!isDone(), "an asset load ended twice");
  error_ = std::move(error);
  status_ = AssetLoadStatus::Failed;
  Finish();
}

void AssetLoad::Finish() {
  // Handlers attached while these run go straight through Completed's done branch.
  std::vector<Handler> handlers = std::move(handlers_);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  handlers_.clear();
  for (const Handler& h : handlers) RunHandler(h, *this);
}

}  // namespace nk
