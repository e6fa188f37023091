// The app's scenes. Code changes scene by id (ChangeScene); a scene's name, under which its
// builder is registered, is the text the driver and the tables use.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace nk {

enum class SceneId { Title, Home, AdvTutorial, AssetDownload, CacheClear, Example2, Camera, HomeParts };

inline constexpr std::array<SceneId, 8> kSceneIds = {SceneId::Title,         SceneId::Home,       SceneId::AdvTutorial,
                                                     SceneId::AssetDownload, SceneId::CacheClear, SceneId::Example2,
                                                     SceneId::Camera,        SceneId::HomeParts};

constexpr std::string_view NameOf(SceneId scene) {
  switch (scene) {
    case SceneId::Title: return "Title";
    case SceneId::Home: return "Home";
    case SceneId::AdvTutorial: return "AdvTutorial";
    case SceneId::AssetDownload: return "AssetDownload";
    case SceneId::CacheClear: return "CacheClear";
    case SceneId::Example2: return "Example2";
    case SceneId::Camera:
      return "Camera";
    case SceneId::HomeParts: return "HomeParts";
  }
  return {};
}

// The scene of that name; none for a name that is no scene of the app.
constexpr std::optional<SceneId> SceneNamed(std::string_view name) {
  for (SceneId scene : kSceneIds)
    if (NameOf(scene) == name) return scene;
  return std::nullopt;
}

}  // namespace nk
