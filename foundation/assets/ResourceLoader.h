// Loading one asset of a given type from the built-in resources by path, at once or over
// frames: text assets (the bytes as they are), audio clips, sprites (PNG pictures) and
// object templates. None when the path is not found or the file is not of that type.
// Sprites of one path share their picture while any is held (see PictureCache).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Task.h"

namespace nk {

class Engine;

template <class T>
std::shared_ptr<const T> LoadResource(Engine& engine, std::string_view path);
template <class T>
Task<std::shared_ptr<const T>> LoadResourceAsync(Engine& engine, std::string path);

struct TextAsset;
class AudioClip;
struct Sprite;
class ObjectTemplate;

template <>
std::shared_ptr<const TextAsset> LoadResource<TextAsset>(Engine& engine, std::string_view path);
template <>
Task<std::shared_ptr<const TextAsset>> LoadResourceAsync<TextAsset>(Engine& engine, std::string path);
template <>
std::shared_ptr<const AudioClip> LoadResource<AudioClip>(Engine& engine, std::string_view path);
template <>
Task<std::shared_ptr<const AudioClip>> LoadResourceAsync<AudioClip>(Engine& engine, std::string path);
template <>
std::shared_ptr<const Sprite> LoadResource<Sprite>(Engine& engine, std::string_view path);
template <>
Task<std::shared_ptr<const Sprite>> LoadResourceAsync<Sprite>(Engine& engine, std::string path);
template <>
std::shared_ptr<const ObjectTemplate> LoadResource<ObjectTemplate>(Engine& engine, std::string_view path);
template <>
Task<std::shared_ptr<const ObjectTemplate>> LoadResourceAsync<ObjectTemplate>(Engine& engine, std::string path);

// A sprite over a whole PNG picture, one pixel a unit; none when the bytes are no PNG.
std::shared_ptr<const Sprite> SpriteFromPng(std::string name, const TextAsset& file);
// The text of a file of the resources ("Html/license"); empty when there is none.
std::string ResourceText(Engine& engine, std::string_view path);

}  // namespace nk
