/*
 * Packs a description and its PNG pictures into one byte stream, and takes such a stream apart
 * again. Read checks the layout through a Cursor and copies the parts out without looking inside
 * them. Load builds on Read: it hands the description parser a callback that finds pictures by
 * name, decoding them beforehand on a pool or at the moment they are asked for. Failures leave
 * Load as ModelFormatErrors, with the model's name added where Read or a picture caused them.
 */
#include "platform/model2d/ModelBundle.h"

#include <fmt/format.h>

#include <cstring>

#include "platform/canvas/PixelTexture.h"
#include "platform/core/WorkerPool.h"
#include "platform/model2d/ModelDescription.h"
#include "platform/model2d/ModelFormatError.h"

namespace nk {
namespace {

// Lowest byte first, whatever the machine's own order: 258 in two bytes is written as 2, 1. Bits
// above the given width are dropped.
void PutLittle(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t Little(int count) {
    Need(static_cast<std::size_t>(count));
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
    at_ += static_cast<std::size_t>(count);
    return value;
  }
  std::span<const std::uint8_t> Take(std::size_t count) {
    Need(count);
    const auto part = bytes_.subspan(at_, count);
    at_ += count;
    return part;
  }
  bool atEnd() const { return at_ == bytes_.size(); }
  std::size_t at() const { return at_; }

 private:
  void Need(std::size_t count) const {
    // Subtracting cannot wrap, because at_ never passes the end; at_ + count could overflow for a
    // huge count and let the check pass.
    if (bytes_.size() - at_ < count) throw ModelFormatError(fmt::format("the bundle is truncated at byte {}", bytes_.size()));
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> ModelBundle::Write(const ModelBundleContents& contents) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  // The description counts as an entry too, so two pictures give a count of 3.
  PutLittle(out, 1 + contents.pictures.size(), 4);
  auto entry = [&](const std::string& name, std::span<const std::uint8_t> data) {
    PutLittle(out, name.size(), 2);
    out.insert(out.end(), name.begin(), name.end());
    PutLittle(out, data.size(), 4);
    out.insert(out.end(), data.begin(), data.end());
  };
  entry(std::string(kDescriptionEntry),
        std::span(reinterpret_cast<const std::uint8_t*>(contents.description.data()), contents.description.size()));
  for (const auto& [name, png] : contents.pictures) entry(name + ".png", png);
  return out;
}

ModelBundleContents ModelBundle::Read(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxBytes) throw ModelFormatError("the bundle is larger than 256 MiB");
  // The length is tested first, since memcmp reads the full length of the magic.
  if (bytes.size() < kMagic.size() || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
    throw ModelFormatError("not a model bundle");
  Cursor in(bytes.subspan(kMagic.size()));
  const std::uint64_t count = in.Little(4);
  // 65 entries are the description and up to 64 pictures, the same number as
  // ModelDescription::kMaxTextures.
  if (count == 0 || count > kMaxEntries) throw ModelFormatError(fmt::format("the bundle lists {} entries", count));
  ModelBundleContents contents;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::size_t nameLength = static_cast<std::size_t>(in.Little(2));
    const auto nameBytes = in.Take(nameLength);
    std::string name(nameBytes.begin(), nameBytes.end());
    const std::size_t size = static_cast<std::size_t>(in.Little(4));
    const auto data = in.Take(size);
    if (i == 0) {
      if (name != kDescriptionEntry) throw ModelFormatError("the bundle does not start with model.json");
      contents.description.assign(data.begin(), data.end());
      continue;
    }
    // More than four characters are required so that a name remains once the ending is cut:
    // "a.png" becomes "a", while a bare ".png" is refused.
    if (name.size() <= 4 || !name.ends_with(".png")) throw ModelFormatError(fmt::format("bundle entry {} is no picture", i));
    name.resize(name.size() - 4);
    for (const auto& p : contents.pictures)
      if (p.first == name) throw ModelFormatError(fmt::format("the bundle holds picture \"{}\" twice", name));
    contents.pictures.emplace_back(std::move(name), std::vector<std::uint8_t>(data.begin(), data.end()));
  }
  if (!in.atEnd()) throw ModelFormatError("the bundle has bytes after its last entry");
  return contents;
}

std::shared_ptr<const ModelDescription> ModelBundle::Load(std::string name, std::span<const std::uint8_t> bytes,
                                                         WorkerPool* pool) {
  // Declared outside the try block because the decoding and the parse below still use it.
  ModelBundleContents contents;
  try {
    contents = Read(bytes);
  } catch (const ModelFormatError& e) {
    throw ModelFormatError(fmt::format("model \"{}\": {}", name, e.what()));
  }
  struct Decoded {
    std::shared_ptr<PixelTexture> texture;
    std::string error;
    // Tells a picture not yet tried from one that failed; both have a null texture.
    bool done = false;
  };
  std::vector<Decoded> decoded(contents.pictures.size());
  // Writes only to slot i of a vector that is already at full size, so several workers can run it
  // at once for different pictures.
  auto decode = [&](std::size_t i) {
    Decoded& d = decoded[i];
    d.texture = PixelTexture::DecodePng(contents.pictures[i].first, contents.pictures[i].second, &d.error);
    // The model's atlases are only drawn: a GPU renderer may free them once uploaded.
    if (d.texture) d.texture->MarkDrawOnly();
    d.done = true;
  };
  // A pool decodes the whole set ahead of the parse. Without one, nothing is decoded here, and
  // pictures the parser does not ask for are never decoded.
  if (pool) pool->ParallelFor(decoded.size(), decode);
  std::string pictureError;
  auto pictures = [&](const std::string& texture) -> std::shared_ptr<PixelTexture> {
    for (std::size_t i = 0; i < contents.pictures.size(); ++i) {
      if (contents.pictures[i].first != texture) continue;
      if (!decoded[i].done) decode(i);
      // The parser sees only a null picture, so the decoder's reason is kept aside for the handler
      // below.
      if (!decoded[i].texture) pictureError = fmt::format("picture \"{}\": {}", texture, decoded[i].error);
      return decoded[i].texture;
    }
    return nullptr;
  };
  try {
    // The name is passed as a copy, not moved, because the handler still needs it.
    return ModelDescription::Parse(name, contents.description, pictures);
  } catch (const ModelFormatError& e) {
    // With no failed picture the parser's own error goes on unchanged; otherwise the decoding
    // error replaces it, as the more precise cause.
    if (pictureError.empty()) throw;
    throw ModelFormatError(fmt::format("model \"{}\": {}", name, pictureError));
  }
}

}  // namespace nk
