/*
 * Owns the app's saved records in memory and moves them to and from their files through
 * SaveDataUtil. At start it reports which files exist, then loads the records one after another;
 * each typed load goes through one shared template that decides between the file's content and the
 * defaults. Later changes are made directly on the public records and reach the disk only through
 * a save call, apart from the defaults that a failed load writes itself.
 */
#include "foundation/persist/RepositoryManager.h"

#include <filesystem>
#include <system_error>

#include "foundation/persist/SaveDataUtil.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Now.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {

void RepositoryManager::Awake() {
  if (!RegisterInstance()) return;
  // The record carries the policy address from the settings already here, so code that runs before
  // Start has loaded the file finds it in place.
  userInformationRepository = NewUserInformation();
}

void RepositoryManager::Start() {
  // Must come before loading: a load writes the defaults for a missing file, after which the check
  // would find it present. The result is unused here; the call serves the log.
  CheckRepository();
  LoadAllRepository();
}

DateTime RepositoryManager::ServerNow(Engine& engine) {
  if (const RepositoryManager* repositories = InScene(engine))
    return repositories->userInformationRepository.serverNowTime(engine.clock());
  return LocalNow(engine.clock());
}

// Points into the owner itself, so it must not outlive the owner. Loading or clearing assigns to
// the same record, so the pointer then shows the new values.
UserInformationRepository* RepositoryManager::UserOf(Engine& engine) {
  RepositoryManager* repositories = InScene(engine);
  return repositories ? &repositories->userInformationRepository : nullptr;
}

SaveDataUtil& RepositoryManager::util() const { return SaveDataUtil::Of(engine()); }

UserInformationRepository RepositoryManager::NewUserInformation() const {
  UserInformationRepository fresh;
  fresh.policy_html = SettingsService::Of(engine()).settings.privacyPolicyUrl;
  return fresh;
}

std::optional<std::filesystem::path> RepositoryManager::KeepAside(std::string_view name, std::string_view reason) {
  const std::filesystem::path path = util().PathOf(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Error("there is no save file {} to keep", name);
    return std::nullopt;
  }
  const std::string stamp = FormatDateTime(LocalNow(engine().clock()), "yyyyMMdd-HHmmss");
  std::filesystem::path aside;
  // The first attempt carries no number; a second copy with the same reason in the same second
  // gets "-1", the next "-2" and so on. The limit on n keeps the loop from running on without end.
  // A free name matters because a rename may replace an existing file.
  for (int n = 0;; ++n) {
    aside = path;
    aside += "." + std::string(reason) + "-" + stamp + (n > 0 ? "-" + std::to_string(n) : "");
    if (!std::filesystem::exists(aside, ec)) break;
    if (n > 1000) return std::nullopt;
  }
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    Log::Error("could not keep the save file {} aside: {}", path.string(), ec.message());
    return std::nullopt;
  }
  Log::Info("the save file was kept as {}", aside.string());
  return aside;
}

// Ends in one of three ways: the file's record with true, the defaults with false, or an exception
// for read errors other than SaveFileError, which leaves the repository untouched.
template <class T>
bool RepositoryManager::LoadOne(T& repository, std::string_view name, T defaults) {
  try {
    // Load receives its own copy of the defaults, so members the file lacks take their values from
    // it, while `defaults` stays whole for the fallbacks below.
    std::optional<T> loaded = util().Load<T>(name, defaults);
    if (loaded) {
      repository = std::move(*loaded);
      return true;
    }
    Log::Error("{} holds another record; starting from the defaults", name);
  } catch (const SaveFileError& e) {
    // With no file there is nothing to keep aside, so the defaults are written at once.
    if (e.fault() == SaveFileFault::Missing) {
      Log::Warning("Exception : {}", e.what());
      repository = std::move(defaults);
      util().Save(repository, name);
      return false;
    }
    Log::Error("{}; starting from the defaults", e.what());
  }
  repository = std::move(defaults);
  // The damaged file is kept; only once it is out of the way do the defaults take its place.
  if (KeepAside(name, "broken")) util().Save(repository, name);
  return false;
}

bool RepositoryManager::LoadUserRepository() {
  return LoadOne(userInformationRepository, REPOSITORY_USERINFO, NewUserInformation());
}
bool RepositoryManager::LoadOption() { return LoadOne(optionRepository, REPOSITORY_OPTION, OptionRepository{}); }
bool RepositoryManager::LoadCache() { return LoadOne(cacheRepository, REPOSITORY_CATHE, CacheRepository{}); }
bool RepositoryManager::LoadHistory() { return LoadOne(historyRepository, REPOSITORY_HISTORY, HistoryRepository{}); }

void RepositoryManager::LoadAllRepository() {
  for (bool (RepositoryManager::*load)() : {&RepositoryManager::LoadUserRepository, &RepositoryManager::LoadOption,
                                           &RepositoryManager::LoadCache, &RepositoryManager::LoadHistory}) {
    // Each load has its own try, so one failure does not stop the rest. This also catches a failed
    // write of the defaults; the repository in memory already holds them by then.
    try {
      (this->*load)();
    } catch (const std::exception& e) {
      Log::Error("a save file could not be read: {}", e.what());
    }
  }
}

void RepositoryManager::SaveUserRepository() { util().Save(userInformationRepository, REPOSITORY_USERINFO); }
void RepositoryManager::SaveOption() { util().Save(optionRepository, REPOSITORY_OPTION); }
void RepositoryManager::SaveCache() { util().Save(cacheRepository, REPOSITORY_CATHE); }
void RepositoryManager::SaveHistory() { util().Save(historyRepository, REPOSITORY_HISTORY); }

// A write error leaves through the exception at once: the records before it are saved, those after
// it are not.
void RepositoryManager::SaveAllRepository() {
  SaveUserRepository();
  SaveOption();
  SaveCache();
  SaveHistory();
}

bool RepositoryManager::CheckRepository() {
  Log::Info("{}", util().SavePath().string());
  bool all = true;
  for (std::string_view name : {REPOSITORY_USERINFO, REPOSITORY_OPTION, REPOSITORY_CATHE, REPOSITORY_HISTORY}) {
    std::error_code ec;
    // An error during the lookup also yields false, so a file that cannot be examined is reported
    // as absent.
    if (std::filesystem::exists(util().PathOf(name), ec)) continue;
    Log::Info("{}がありません。", name);
    all = false;
  }
  if (all) Log::Info("ファイルは全て存在します。");
  return all;
}

// Files go first and memory second: if a removal throws, the records in memory are all still as
// they were, though earlier files may be gone. No new files are written here; the next save or
// load does that.
void RepositoryManager::ClearRepository() {
  for (std::string_view name : {REPOSITORY_USERINFO, REPOSITORY_OPTION, REPOSITORY_CATHE, REPOSITORY_HISTORY}) {
    util().RemoveFile(name);
    Log::Info("removed : {}", util().PathOf(name).string());
  }
  userInformationRepository = NewUserInformation();
  optionRepository = OptionRepository{};
  cacheRepository = CacheRepository{};
  historyRepository = HistoryRepository{};
}

}  // namespace nk
