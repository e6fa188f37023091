/*
 * Keeps one entry per path, which goes from a running decode (pending and job set) to a weak
 * reference to the finished picture, and is erased once that has expired. Get and GetAsync share
 * these entries, so either can pick up a decode the other finds under way. Workers touch only the
 * Job and its promise; the map itself changes on the main thread.
 */
#include "foundation/assets/PictureCache.h"

#include <chrono>

#include "platform/assets/BuiltinResources.h"
#include "platform/core/Log.h"
#include "platform/core/SceneUnloading.h"

namespace nk {

namespace {

std::string LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <class T>
bool Ready(const std::shared_future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

PictureCache::PictureCache(Engine& engine) : engine_(engine) {
  unloading_ = SceneUnloading::Of(engine).handOver.Connect([this](SceneUnloading::Released& released) {
    // An entry still decoding has no picture to lock yet and is passed over.
    for (auto& [path, entry] : entries_)
      if (Picture picture = entry.picture.lock()) released.push_back(std::move(picture));
  });
}

PictureCache::Decoded PictureCache::Decode(const std::filesystem::path& folder, const std::string& path) {
  auto file = BuiltinResources::ReadFrom(folder, path);
  if (!file) return {};
  Decoded decoded;
  decoded.picture = PixelTexture::DecodePng(LastPart(path), file->data(), &decoded.error);
  return decoded;
}

void PictureCache::Job::Run(const std::filesystem::path& folder, const std::string& path) {
  // The exchange lets one caller through. The other returns at once, perhaps before the result is
  // there, so it must still wait on the future.
  if (taken.exchange(true)) return;
  try {
    promise.set_value(Decode(folder, path));
  } catch (...) {
    // Passed on through the promise, since requests waiting on the future would otherwise see no
    // end to the decode.
    promise.set_exception(std::current_exception());
  }
}

PictureCache::Picture PictureCache::Settle(const std::string& path, Entry& entry) {
  if (!entry.pending.valid()) return entry.picture.lock();
  if (!Ready(entry.pending)) return nullptr;
  Decoded decoded;
  try {
    decoded = entry.pending.get();
  } catch (const std::exception& e) {
    decoded.error = e.what();
  }
  if (!decoded.error.empty()) Log::Warning("Resource {} is no picture: {}", LastPart(path), decoded.error);
  // Only a weak reference stays. Clearing pending and job below also ends the entry's hold on the
  // stored result, which would keep the picture alive.
  entry.picture = decoded.picture;
  entry.pending = {};
  entry.job.reset();
  return decoded.picture;
}

void PictureCache::Settle() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Settle(it->first, it->second);
    // A failed decode is expired too, so its entry goes and the next request reads the file again.
    if (!it->second.pending.valid() && it->second.picture.expired()) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t PictureCache::size() {
  Settle();
  return entries_.size();
}

PictureCache::Picture PictureCache::Get(std::string_view path) {
  if (!BuiltinResources::Admit(path)) return nullptr;
  Settle();
  const std::string key(path);
  if (auto it = entries_.find(key); it != entries_.end()) {
    if (it->second.pending.valid()) {
      // Still queued: decoded here instead; already running on a worker: waited for.
      if (it->second.job) it->second.job->Run(BuiltinResources::Of(engine_).folder(), key);
      it->second.pending.wait();
    }
    if (Picture picture = Settle(key, it->second)) return picture;
  }
  // Counts attempts: a path without a file adds one as well.
  ++decodes_;
  Decoded decoded = Decode(BuiltinResources::Of(engine_).folder(), key);
  if (!decoded.error.empty()) Log::Warning("Resource {} is no picture: {}", LastPart(key), decoded.error);
  if (decoded.picture) entries_[key] = Entry{decoded.picture, {}, {}};
  return decoded.picture;
}

Task<PictureCache::Picture> PictureCache::GetAsync(std::string path) {
  if (!BuiltinResources::Admit(path)) co_return nullptr;
  Settle();
  // A copy of the future, because the entry may be settled or erased while this task is suspended.
  std::shared_future<Decoded> pending;
  if (auto it = entries_.find(path); it != entries_.end()) {
    if (!it->second.pending.valid()) {
      if (Picture picture = it->second.picture.lock()) co_return picture;
    } else {
      pending = it->second.pending;
    }
  }
  if (pending.valid()) {
    co_await Until([pending] { return Ready(pending); });
  } else {
    auto job = std::make_shared<Job>();
    pending = job->promise.get_future().share();
    // Entered before the await, so a second request for the path joins this decode.
    entries_[path] = Entry{{}, pending, job};
    ++decodes_;
    // The folder is copied into the job so that the worker does not reach into the engine.
    co_await RunOnWorker([job, folder = BuiltinResources::Of(engine_).folder(), path] { job->Run(folder, path); });
  }
  // The result itself, not the entry: a picture given to a caller in between and already let
  // go would have left the entry empty.
  Picture picture;
  try {
    picture = pending.get().picture;
  } catch (const std::exception&) {
  }
  // Settled while picture is still held, so the entry does not expire at once.
  Settle();
  co_return picture;
}

}  // namespace nk
