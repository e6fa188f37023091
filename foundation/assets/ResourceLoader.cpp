/*
 * Specialises the two load templates for each asset type and sends each to its source: text and
 * audio to BuiltinResources, sprites to PictureCache, object templates to their library. The
 * immediate and the asynchronous load of a type share one converter (ToText, ToClip or ToSprite),
 * so they differ only in how the data arrives. The converters pass null straight through, which is
 * how a missing file reaches the caller.
 */
#include "foundation/assets/ResourceLoader.h"

#include "foundation/assets/ObjectTemplateLibrary.h"
#include "foundation/assets/PictureCache.h"
#include "foundation/assets/TextAsset.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

std::string LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<const TextAsset> ToText(std::optional<BuiltinResource> resource) {
  if (!resource) return nullptr;
  return std::make_shared<const TextAsset>(TextAsset{LastPart(resource->path), std::move(resource->bytes)});
}

std::shared_ptr<const AudioClip> ToClip(const std::shared_ptr<const TextAsset>& file) {
  if (!file) return nullptr;
  std::string error;
  auto clip = AudioClip::Decode(file->name, file->data(), &error);
  if (!clip) Log::Warning("Resource {} is no audio clip: {}", file->name, error);
  return clip;
}

std::shared_ptr<const Sprite> ToSprite(std::shared_ptr<PixelTexture> texture) {
  if (!texture) return nullptr;
  // Size and name are read first because the call below moves the texture away. A 64 by 32 picture
  // gives a size of 64 by 32 units.
  const Vec2 size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  std::string name = texture->name();
  return Sprite::Make(std::move(name), size, std::move(texture));
}

}  // namespace

std::shared_ptr<const Sprite> SpriteFromPng(std::string name, const TextAsset& file) {
  std::string error;
  // Decoded apart from PictureCache, so two calls with the same bytes do not share a texture.
  auto texture = PixelTexture::DecodePng(name, file.data(), &error);
  if (!texture) Log::Warning("Resource {} is no picture: {}", name, error);
  return ToSprite(std::move(texture));
}

template <>
std::shared_ptr<const TextAsset> LoadResource<TextAsset>(Engine& engine, std::string_view path) {
  return ToText(BuiltinResources::Of(engine).Load(path));
}

template <>
Task<std::shared_ptr<const TextAsset>> LoadResourceAsync<TextAsset>(Engine& engine, std::string path) {
  co_return ToText(co_await BuiltinResources::Of(engine).LoadAsync(std::move(path)));
}

template <>
std::shared_ptr<const AudioClip> LoadResource<AudioClip>(Engine& engine, std::string_view path) {
  return ToClip(LoadResource<TextAsset>(engine, path));
}

template <>
Task<std::shared_ptr<const AudioClip>> LoadResourceAsync<AudioClip>(Engine& engine, std::string path) {
  // Only the read is awaited; the decode then runs inside this task.
  co_return ToClip(co_await LoadResourceAsync<TextAsset>(engine, std::move(path)));
}

template <>
std::shared_ptr<const Sprite> LoadResource<Sprite>(Engine& engine, std::string_view path) {
  // The cache shares the texture alone; Sprite::Make runs again for each request.
  return ToSprite(PictureCache::Of(engine).Get(path));
}

template <>
Task<std::shared_ptr<const Sprite>> LoadResourceAsync<Sprite>(Engine& engine, std::string path) {
  co_return ToSprite(co_await PictureCache::Of(engine).GetAsync(std::move(path)));
}

template <>
std::shared_ptr<const ObjectTemplate> LoadResource<ObjectTemplate>(Engine& engine, std::string_view path) {
  return ObjectTemplateLibrary::Of(engine).Load(path);
}

template <>
Task<std::shared_ptr<const ObjectTemplate>> LoadResourceAsync<ObjectTemplate>(Engine& engine, std::string path) {
  // Not a coroutine itself: it hands back the library's task, which owns the path.
  return ObjectTemplateLibrary::Of(engine).LoadAsync(std::move(path));
}

std::string ResourceText(Engine& engine, std::string_view path) {
  auto file = LoadResource<TextAsset>(engine, path);
  // Copied out because file lets go of its bytes on return. An empty file and a missing one give
  // the same result.
  return file ? std::string(file->text()) : std::string();
}

}  // namespace nk
