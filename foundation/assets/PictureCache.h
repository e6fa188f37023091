// The decoded pictures (PNG files) of the built-in resources, keyed by path, shared while in
// use: a request for a picture that someone still holds gets the same texture, decoded once
// (so a renderer uploads it once too); a picture that no one holds any more is released and
// decoded again when next asked for. Asynchronous requests decode on worker threads, several
// at once, and a picture being decoded is decoded once however many wait for it. A
// per-engine service, main thread only.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas/PixelTexture.h"
#include "platform/core/Engine.h"
#include "platform/core/Task.h"

namespace nk {

class PictureCache : public PerEngine<PictureCache> {
 public:
  using Picture = std::shared_ptr<PixelTexture>;

  // The pictures in use when a scene unloads are let go on a worker thread once its objects
  // are gone (SceneUnloading): those only the old scene held are freed there.
  explicit PictureCache(Engine& engine);

  // At once: the picture in use, else the one being decoded (waited for), else read and
  // decoded here. Null when the path names no file; null and a warning when the file is
  // no picture.
  Picture Get(std::string_view path);
  // The same with the decoding on a worker thread; resumes on the main thread in the first
  // task phase after it ends (at once for a picture in use). Await it inside a started task.
  Task<Picture> GetAsync(std::string path);

  // Pictures decoded so far, on any thread.
  std::size_t decodeCount() const { return decodes_; }
  // Paths with a picture in use or being decoded.
  std::size_t size();

 private:
  struct Decoded {
    Picture picture;
    // Why the file is no picture; empty when it is one or when there is no file.
    std::string error;
  };
  // A decode handed to the workers. Whoever takes it first runs it: the worker when it comes
  // to it, or a request at once on the main thread, which would otherwise wait for every
  // decode queued before it. Shared by the entry and the worker's job; its promise is set
  // once, by the one that took it.
  struct Job {
    std::atomic<bool> taken{false};
    std::promise<Decoded> promise;
    // Decodes into the promise unless the job was taken already.
    void Run(const std::filesystem::path& folder, const std::string& path);
  };
  struct Entry {
    std::weak_ptr<PixelTexture> picture;
    // Set while a decode runs; holds its result until settled.
    std::shared_future<Decoded> pending;
    std::shared_ptr<Job> job;
  };

  // Reads and decodes without the engine, so a worker thread can run it.
  static Decoded Decode(const std::filesystem::path& folder, const std::string& path);
  // Turns a finished decode into a held picture (warning once when it failed) and forgets
  // released pictures.
  void Settle();
  Picture Settle(const std::string& path, Entry& entry);

  Engine& engine_;
  std::unordered_map<std::string, Entry> entries_;
  Connection unloading_;
  std::size_t decodes_ = 0;
};

}  // namespace nk
