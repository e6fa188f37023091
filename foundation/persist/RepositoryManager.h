// The scene-wide owner of the four repositories. They are loaded when the owner starts and
// saved only when a feature asks. Each load stands alone: a file that is missing is written
// from the defaults; a file that exists but cannot be decrypted or decoded is moved aside
// (renamed, for examination), logged, and replaced by the defaults, and the other
// repositories still load. The four repositories are always present, also after a reset.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "foundation/persist/CacheRepository.h"
#include "foundation/persist/HistoryRepository.h"
#include "foundation/persist/OptionRepository.h"
#include "foundation/persist/UserInformationRepository.h"
#include "foundation/scene/Singleton.h"

namespace nk {

class SaveDataUtil;

class RepositoryManager : public Singleton<RepositoryManager> {
 public:
  static constexpr std::string_view REPOSITORY_USERINFO = "UserInformationRepository";
  static constexpr std::string_view REPOSITORY_OPTION = "OptionRepository";
  static constexpr std::string_view REPOSITORY_CATHE = "CacheRepository";
  static constexpr std::string_view REPOSITORY_HISTORY = "historyRepository";

  UserInformationRepository userInformationRepository;
  OptionRepository optionRepository;
  CacheRepository cacheRepository;
  HistoryRepository historyRepository;

  // The four loads in order. An unreadable file (an I/O error) is logged and its repository
  // keeps its present state; the next loads still run.
  void LoadAllRepository();
  // True when the file was read. Missing, undecodable or of another record type: the
  // defaults (written to the file) and false. Other read errors throw std::system_error.
  bool LoadUserRepository();
  bool LoadOption();
  bool LoadCache();
  bool LoadHistory();

  // Write errors throw FileWriteError (a std::system_error); the old file is then intact.
  void SaveUserRepository();
  void SaveOption();
  void SaveCache();
  void SaveHistory();
  void SaveAllRepository();

  // Whether all four files exist; logs the data folder and what is missing.
  bool CheckRepository();
  // Deletes the four files and puts four default repositories in their place.
  void ClearRepository();
  // Renames the file `name` to a dated copy beside it ("<name>.<reason>-yyyyMMdd-HHmmss"), so
  // that it is kept when a new file takes its place. The copy's path; none (logged) when
  // there is no such file or it could not be moved.
  std::optional<std::filesystem::path> KeepAside(std::string_view name, std::string_view reason);

  // A user record at its defaults (its policy address from the settings).
  UserInformationRepository NewUserInformation() const;

  // The app's time (the user record's serverNowTime); without the owner, the device's.
  static DateTime ServerNow(Engine& engine);
  // The user record; none without the owner.
  static UserInformationRepository* UserOf(Engine& engine);

 protected:
  void Awake() override;
  void Start() override;

 private:
  SaveDataUtil& util() const;
  template <class T>
  bool LoadOne(T& repository, std::string_view name, T defaults);
};

}  // namespace nk
