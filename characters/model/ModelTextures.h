// The colour textures of the models, loaded by address from the content catalog and decoded
// on a worker thread. Each address is loaded once while someone holds its texture, and
// requests that come while it loads wait for that load. A missing address, a failed read
// or a picture that is no PNG is logged with its address and gives none: the caller keeps
// the texture it had.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/canvas/PixelTexture.h"
#include "platform/core/Engine.h"
#include "platform/core/Task.h"

namespace nk {

class ModelTextures : public PerEngine<ModelTextures> {
 public:
  explicit ModelTextures(Engine& engine) : engine_(engine) {}

  Task<std::shared_ptr<PixelTexture>> Load(std::string address);

 private:
  struct Pending {
    bool done = false;
    std::shared_ptr<PixelTexture> texture;
  };
  Task<void> Fetch(std::string address, std::shared_ptr<Pending> pending);

  Engine& engine_;
  std::unordered_map<std::string, std::weak_ptr<PixelTexture>> loaded_;
  std::unordered_map<std::string, std::shared_ptr<Pending>> loading_;
};

}  // namespace nk
