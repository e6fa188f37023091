/*
 * Writes a tutorial value to the user record in memory and then posts it with the user's token.
 * The two public writers choose the field and the JSON key in their own way, and both end in Post.
 * Because the record changes first, it holds the new value even when Post finds no server client
 * and returns false.
 */
#include "foundation/tutorial/TutorialWriter.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/tutorial/FeatureFlags.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

// True means the request was handed to the server client, not that the server has accepted it.
// onPosted may be empty.
bool Post(Engine& engine, HttpAccess::Json json, std::function<void()> onPosted) {
  HttpAccess* access = HttpAccess::InScene(engine);
  if (!access) {
    Log::Error("set_tutorial.php: no server client in this scene");
    return false;
  }
  access->Post(Constants::Http::Of(engine).API_SET_TUTORIAL, std::move(json),
               [onPosted = std::move(onPosted)](const nlohmann::json&) {
                 if (onPosted) onPosted();
               });
  return true;
}

}  // namespace

bool TutorialWriter::WriteProgress(Engine& engine, TutorialProgress progress, std::function<void()> onPosted) {
  UserInformationRepository* record = RepositoryManager::UserOf(engine);
  if (!record) {
    Log::Error("set_tutorial.php: no user record in this scene");
    return false;
  }
  UserInformationRepository& user = *record;
  user.SetProgress(progress);
  HttpAccess::Json json;
  json["token"] = user.AccessToken;
  json["progress"] = static_cast<int>(progress);
  return Post(engine, std::move(json), std::move(onPosted));
}

bool TutorialWriter::WriteFeatureFlag(Engine& engine, std::string_view key, std::function<void()> onPosted) {
  const FeatureFlag* flag = FindFeatureFlag(key);
  if (!flag) {
    Log::Error("set_tutorial.php: {} is no feature flag", key);
    return false;
  }
  UserInformationRepository* record = RepositoryManager::UserOf(engine);
  if (!record) {
    Log::Error("set_tutorial.php: no user record in this scene");
    return false;
  }
  UserInformationRepository& user = *record;
  // The table row holds a pointer to a member, so the key "bath_flag" sets user.bath_flag, and the
  // same key names the value in the post.
  user.*(flag->field) = 1;
  HttpAccess::Json json;
  json["token"] = user.AccessToken;
  json[std::string(flag->key)] = 1;
  return Post(engine, std::move(json), std::move(onPosted));
}

}  // namespace nk
