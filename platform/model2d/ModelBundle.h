// The packed form of a model: its description and the pictures it names in one file, as
// the packer writes it and the app loads it (from the built-in resources or the content
// catalog). Little-endian: the magic "NKMODEL1", the number of entries (32 bits), then each
// entry's name (16-bit length, bytes) and data (32-bit length, bytes). The first entry is
// "model.json"; the others are "<texture>.png".
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace nk {

class WorkerPool;

class ModelDescription;

struct ModelBundleContents {
  std::string description;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> pictures;  // texture name, PNG bytes
};

class ModelBundle {
 public:
  static constexpr std::string_view kMagic = "NKMODEL1";
  static constexpr std::string_view kDescriptionEntry = "model.json";
  static constexpr std::size_t kMaxBytes = 256u << 20;
  static constexpr std::size_t kMaxEntries = 65;

  static std::vector<std::uint8_t> Write(const ModelBundleContents& contents);
  // Throws ModelFormatError when the bytes are no bundle, are truncated or do not add up.
  static ModelBundleContents Read(std::span<const std::uint8_t> bytes);
  // Reads and parses a bundle; the pictures the description names are decoded. Throws
  // ModelFormatError naming the model and what is wrong.
  // With a pool, the pictures are decoded on its workers at once (the caller among them).
  static std::shared_ptr<const ModelDescription> Load(std::string name, std::span<const std::uint8_t> bytes,
                                                      WorkerPool* pool = nullptr);
};

}  // namespace nk
