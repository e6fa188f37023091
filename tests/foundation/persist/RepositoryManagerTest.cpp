/*
 * Runs the owner of the app's four save records through whole launches on a temporary folder and
 * checks what reaches the disk and what comes back. The usual path is to launch, change the
 * records in memory, save them, let the engine go out of scope, and launch again on the same
 * folder, so the files alone carry state across. Between the launches a test may damage, swap or
 * remove a file. The expected result is that one bad file costs its own record and no other, that
 * its bytes are kept under another name, and that no credential is logged.
 */
#include "foundation/persist/RepositoryManager.h"

#include <gtest/gtest.h>

#include "foundation/persist/SaveDataUtil.h"
#include "platform/core/Deadline.h"
#include "platform/core/Log.h"
#include "platform/crypto/Crypto.h"
#include "tests/foundation/persist/SaveFolder.h"

namespace nk {
namespace {

using test::Launch;
using test::SaveFolder;

// The order matters: later tests pick the user, option, cache and history files by index 0 to 3.
const char* const kFiles[] = {"UserInformationRepository", "OptionRepository", "CacheRepository", "historyRepository"};

TEST(RepositoryManager, FirstLaunchWritesFourDefaultFiles) {
  SaveFolder folder;
  // Capturing starts before the launch, since the messages about absent files are written during
  // its first step.
  LogCapture log;
  Launch app(folder);
  for (const char* name : kFiles) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_FALSE(std::filesystem::exists(folder / "HistoryRepository"));  // the history file is lower-case
  EXPECT_TRUE(log.Contains("UserInformationRepositoryがありません。"));
  EXPECT_TRUE(log.Contains("historyRepositoryがありません。"));
  EXPECT_TRUE(log.Contains("Exception : "));
  EXPECT_TRUE(app.manager->CheckRepository());
  EXPECT_TRUE(log.Contains("ファイルは全て存在します。"));
  EXPECT_EQ(RepositoryManager::InScene(app.engine), app.manager);

  // With no account saved yet, the user load reads as "no account".
  std::filesystem::remove(folder / "UserInformationRepository");
  // The false result reports that there was no file, yet the same call writes one with the
  // defaults. That is why the next call returns true while the user id is still empty.
  EXPECT_FALSE(app.manager->LoadUserRepository());
  EXPECT_TRUE(std::filesystem::exists(folder / "UserInformationRepository"));
  EXPECT_TRUE(app.manager->LoadUserRepository());
  EXPECT_EQ(app.manager->userInformationRepository.UserId, "");
}

TEST(RepositoryManager, FreshRecordDefaults) {
  SaveFolder folder;
  Launch app(folder);
  const UserInformationRepository& u = app.manager->userInformationRepository;
  EXPECT_EQ(u.slowlyBathTime, 1500);
  EXPECT_EQ(u.almostBathTime, 600);
  EXPECT_EQ(u.bathBoilTime, 120);
  EXPECT_EQ(u.voiceVolum, 1.0f);
  EXPECT_EQ(u.seVolum, 0.5f);
  EXPECT_EQ(u.bgmVolum, 0.25f);
  EXPECT_EQ(u.allNotification, 1);
  EXPECT_EQ(u.alarmNotification, 1);
  EXPECT_EQ(u.messageNotificaiton, 1);
  EXPECT_EQ(u.textspeed, 3);
  EXPECT_TRUE(u.isHomeActive);
  EXPECT_EQ(u.alarmId, 1);
  EXPECT_EQ(u.progress, TutorialProgress::Start);
  for (const DateTime& date : u.alarmTimes) EXPECT_EQ(date, DateTime());
  EXPECT_EQ(u.policy_html, AppSettings{}.privacyPolicyUrl);
  EXPECT_EQ(app.manager->historyRepository.selectedAlbemChara, "None");
  EXPECT_EQ(app.manager->historyRepository.stepsCountDate.Year(), 1);
  // The alarm text starts as absent, which is a different state from a list of empty strings.
  EXPECT_FALSE(app.manager->cacheRepository.alarmBody.has_value());
  EXPECT_EQ(app.manager->cacheRepository.lastWeaterTodayApiCallTime, DateTime::MinValue());
  EXPECT_FALSE(app.manager->optionRepository.stepAuthorizationFlg);
}

// Every value set here differs from its default. A field that was not saved therefore shows up as
// its default after the restart, and a memory-only field that leaked into the file shows up as the
// value set here.
TEST(RepositoryManager, SavedFieldsSurviveARestartAndMemoryFieldsDoNot) {
  SaveFolder folder;
  const DateTime alarm(2026, 1, 1, 9, 25, 0, 0, DateTimeKind::Local);
  {
    // The inner scope destroys the first engine before the second launch, so nothing can pass
    // between them in memory.
    Launch app(folder);
    UserInformationRepository& u = app.manager->userInformationRepository;
    u.UserId = "u-1001";
    u.Password = "p-2002";
    u.AccessToken = "t-3003";
    u.SetProgress(TutorialProgress::HomeTutorial);
    u.slowlyBathTime = 1200;
    u.isBathing = true;
    u.saveTime = 900;
    u.remainingTime = 12.5f;
    u.alarmTime = alarm;
    u.alarmTimes[2] = alarm.AddDays(1);
    u.seVolum = 0.75f;
    u.textspeed = 5;
    u.isHomeActive = false;
    u.alarmId = 4;
    u.topVoiceNum = {1, 2, 3};
    u.elapsedTime = 77;
    app.manager->SaveUserRepository();
    app.manager->optionRepository.stepAuthorizationFlg = true;
    app.manager->optionRepository.stepAuthorizationDate = DateTime(2025, 12, 31, 8, 0, 0);
    app.manager->SaveOption();
    // The empty strings in the middle check that positions survive, not just the texts that have
    // content.
    app.manager->cacheRepository.alarmBody = std::vector<std::string>{"起きる時間です 7:05", "", "", "", "おやすみ"};
    // Filled in so that its absence after the restart proves it stays out of the cache file.
    app.manager->cacheRepository.missionRecord.emplace();
    app.manager->SaveCache();
    app.manager->historyRepository.selectedAlbemChara = "Chara3";
    app.manager->historyRepository.stepsCount = 123456;
    app.manager->historyRepository.stepsCountDate = DateTime(2025, 12, 31);
    app.manager->SaveHistory();
  }
  Launch app(folder);
  const UserInformationRepository& u = app.manager->userInformationRepository;
  EXPECT_EQ(u.UserId, "u-1001");
  EXPECT_EQ(u.Password, "p-2002");
  EXPECT_EQ(u.Progress(), TutorialProgress::HomeTutorial);
  EXPECT_EQ(u.slowlyBathTime, 1200);
  EXPECT_TRUE(u.isBathing);
  EXPECT_EQ(u.saveTime, 900);
  EXPECT_EQ(u.remainingTime, 12.5f);
  EXPECT_EQ(u.alarmTime, alarm);
  // The kind is checked apart from the moment, so a load that returned the right time with its
  // local marking lost would still fail.
  EXPECT_EQ(u.alarmTime.Kind(), DateTimeKind::Local);
  EXPECT_EQ(u.alarmTimes[2], alarm.AddDays(1));
  EXPECT_EQ(u.alarmTimes[0], DateTime());
  EXPECT_EQ(u.seVolum, 0.75f);
  EXPECT_EQ(u.textspeed, 5);
  // Memory-only fields are back at their defaults.
  EXPECT_EQ(u.AccessToken, "");
  EXPECT_TRUE(u.isHomeActive);
  EXPECT_EQ(u.alarmId, 1);
  EXPECT_TRUE(u.topVoiceNum.empty());
  EXPECT_EQ(u.elapsedTime, 0);
  EXPECT_TRUE(app.manager->optionRepository.stepAuthorizationFlg);
  EXPECT_EQ(app.manager->optionRepository.stepAuthorizationDate, DateTime(2025, 12, 31, 8, 0, 0));
  ASSERT_TRUE(app.manager->cacheRepository.alarmBody.has_value());
  EXPECT_EQ(*app.manager->cacheRepository.alarmBody,
            (std::vector<std::string>{"起きる時間です 7:05", "", "", "", "おやすみ"}));
  EXPECT_FALSE(app.manager->cacheRepository.missionRecord.has_value());
  EXPECT_EQ(app.manager->historyRepository.selectedAlbemChara, "Chara3");
  EXPECT_EQ(app.manager->historyRepository.stepsCount, 123456);
  EXPECT_EQ(app.manager->historyRepository.stepsCountDate, DateTime(2025, 12, 31));
}

// The bath's countdown kept in the user record: a restart finds a running one by its end
// moment and a paused one by its time left, however long the app was away.
TEST(RepositoryManager, ABathCountdownSurvivesARestart) {
  struct Case {
    bool paused;
    double away;  // seconds between the save and the next start
    double left;
  };
  // Each countdown starts at 1500 and runs for 300, leaving 1200 at the save. A running one goes
  // on losing time while the app is closed: 1200 - 300 = 900, or 1200 - 10800 = -9600 after three
  // hours, so the time left may be negative. A paused one stays at 1200 for either absence.
  const Case cases[] = {{false, 300, 900}, {true, 300, 1200}, {true, 3 * 3600, 1200}, {false, 3 * 3600, 1200 - 3 * 3600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    SaveFolder folder;
    // The clock lives outside both launches, so the time away is counted on the same clock that
    // started the countdown.
    ManualClock clock;
    {
      Launch app(folder);
      UserInformationRepository& u = app.manager->userInformationRepository;
      // The countdown works on the record's own fields, so saving the record is enough to save the
      // countdown. The second launch builds it again over the loaded fields without starting it.
      Deadline bath(u.alarmTime, u.saveTime, u.remainingTime, u.isPause);
      bath.Start(clock, 1500);
      clock.Advance(300);
      if (c.paused) bath.Pause(clock);
      app.manager->SaveUserRepository();
    }
    clock.Advance(c.away);
    Launch app(folder);
    UserInformationRepository& u = app.manager->userInformationRepository;
    Deadline bath(u.alarmTime, u.saveTime, u.remainingTime, u.isPause);
    EXPECT_EQ(bath.paused(), c.paused);
    EXPECT_NEAR(bath.Left(clock), c.left, 1e-3);
    // Resuming restarts a paused countdown from its time left and must leave a running one
    // unchanged, so both kinds lose exactly the next 60 seconds: 900 becomes 840 and 1200 becomes
    // 1140.
    bath.Resume(clock);
    clock.Advance(60);
    EXPECT_NEAR(bath.Left(clock), c.left - 60, 1e-3);
  }
}

TEST(RepositoryManager, DamagedFilesAreMovedAsideAndTheOthersStillLoad) {
  struct Damage {
    const char* what;
    std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)> apply;
  };
  // Each entry takes the good bytes by value and returns the damaged ones, so the original stays
  // intact. The kinds cover lost length, a small change inside the right length, content that is
  // noise, and a file with nothing in it.
  const Damage damages[] = {
      {"truncated", [](std::vector<std::uint8_t> b) { return std::vector<std::uint8_t>(b.begin(), b.begin() + b.size() / 2); }},
      {"one bit flipped", [](std::vector<std::uint8_t> b) { b[b.size() / 3] ^= 0x10; return b; }},
      {"random bytes", [](std::vector<std::uint8_t> b) { return crypto::RandomBytes(b.size()); }},
      {"empty", [](std::vector<std::uint8_t>) { return std::vector<std::uint8_t>(); }},
  };
  // Four kinds of damage times four files give sixteen cases, each in a folder of its own so that
  // no file set aside earlier can be counted again.
  for (const Damage& damage : damages) {
    for (const char* target : kFiles) {
      SCOPED_TRACE(std::string(damage.what) + " " + target);
      SaveFolder folder;
      {
        Launch app(folder);
        // All four records get a value unlike the default, so the three undamaged ones can be told
        // from records that were merely reset.
        app.manager->userInformationRepository.UserId = "keep-me";
        app.manager->userInformationRepository.textspeed = 1;
        app.manager->SaveUserRepository();
        app.manager->optionRepository.stepAuthorizationFlg = true;
        app.manager->SaveOption();
        app.manager->cacheRepository.alarmBody = std::vector<std::string>{"a"};
        app.manager->SaveCache();
        app.manager->historyRepository.stepsCount = 42;
        app.manager->SaveHistory();
      }
      const std::vector<std::uint8_t> original = folder.Read(target);
      folder.Write(target, damage.apply(original));
      // Read back from the disk because the random bytes cannot be produced a second time for the
      // comparison below.
      const std::vector<std::uint8_t> damaged = folder.Read(target);

      LogCapture log;
      Launch app(folder);
      const std::vector<std::string> aside = folder.FilesStartingWith(std::string(target) + ".broken-");
      // Stops here unless there is exactly one such file, since the next check uses the first name
      // in the list.
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(folder.Read(aside[0]), damaged);  // kept as it was, for examination
      EXPECT_TRUE(log.Contains(target));
      EXPECT_FALSE(log.Contains("keep-me"));
      const bool user = std::string(target) == kFiles[0], option = std::string(target) == kFiles[1];
      const bool cache = std::string(target) == kFiles[2], history = std::string(target) == kFiles[3];
      // Only the damaged record falls back to its defaults: an empty id and text speed 3 for the
      // user file, otherwise the saved id and 1. The option, cache and history checks follow the
      // same pattern.
      EXPECT_EQ(app.manager->userInformationRepository.UserId, user ? "" : "keep-me");
      EXPECT_EQ(app.manager->userInformationRepository.textspeed, user ? 3 : 1);
      EXPECT_EQ(app.manager->optionRepository.stepAuthorizationFlg, !option);
      EXPECT_EQ(app.manager->cacheRepository.alarmBody.has_value(), !cache);
      EXPECT_EQ(app.manager->historyRepository.stepsCount, history ? 0 : 42);
      // The damaged file's place holds the defaults again, so the next launch loads cleanly.
      EXPECT_TRUE(app.manager->CheckRepository());
    }
  }
}

// A later scene's copy removes itself before it reads, moves or rewrites a file behind the
// live manager's back.
TEST(RepositoryManager, ASecondCopyLeavesTheFilesAndTheLiveRecordAlone) {
  SaveFolder folder;
  Launch app(folder);
  app.manager->userInformationRepository.UserId = "live";
  const std::vector<std::uint8_t> damaged{1, 2, 3};
  // The bad bytes are written after the live manager has loaded, as bait: a second copy that ran
  // its load would move this file aside and put defaults in its place.
  folder.Write(kFiles[1], damaged);
  LogCapture log;
  // The copy is added to the active scene of the same engine, and two steps give it time to start
  // and to go away.
  app.engine.scenes().active().CreateObject("RepositoryManager").AddComponent<RepositoryManager>();
  app.engine.Step(1.0 / 60);
  app.engine.Step(1.0 / 60);
  EXPECT_EQ(RepositoryManager::InScene(app.engine), app.manager);
  EXPECT_EQ(app.manager->userInformationRepository.UserId, "live");
  EXPECT_EQ(folder.Read(kFiles[1]), damaged);
  EXPECT_TRUE(folder.FilesStartingWith(std::string(kFiles[1]) + ".broken-").empty());
  EXPECT_FALSE(log.Contains("load file")) << log.Text();
}

TEST(RepositoryManager, AFileOfAnotherRecordStartsFromTheDefaults) {
  SaveFolder folder;
  {
    Launch app(folder);
    app.manager->userInformationRepository.UserId = "someone";
    app.manager->SaveUserRepository();
  }
  // The bytes are a sound save file that decrypts properly but holds a different record. The load
  // has to notice the wrong type, log it, and treat the file as it treats a damaged one.
  folder.Write("UserInformationRepository", folder.Read("OptionRepository"));
  LogCapture log;
  Launch app(folder);
  EXPECT_TRUE(log.Contains("faild to load file UserInformationRepository"));
  EXPECT_EQ(app.manager->userInformationRepository.UserId, "");
  EXPECT_EQ(folder.FilesStartingWith("UserInformationRepository.broken-").size(), 1u);
  // Either result of the load is accepted here; what must not happen is a successful load that
  // brings the old id back.
  EXPECT_FALSE(app.manager->LoadUserRepository() && app.manager->userInformationRepository.UserId == "someone");
}

TEST(RepositoryManager, AnUnreadableFileDoesNotStopTheOtherLoads) {
  SaveFolder folder;
  {
    Launch app(folder);
    app.manager->historyRepository.stepsCount = 7;
    app.manager->SaveHistory();
  }
  std::filesystem::remove(folder / "OptionRepository");
  std::filesystem::create_directory(folder / "OptionRepository");  // exists, but cannot be read as a file
  LogCapture log;
  Launch app(folder);
  EXPECT_TRUE(log.Contains("a save file could not be read"));
  EXPECT_EQ(app.manager->historyRepository.stepsCount, 7);
  // A direct call passes the system error on to its caller, while the start-up load logs it and
  // goes on to the remaining files. Unlike a damaged file, one that cannot be read is neither
  // moved nor replaced.
  EXPECT_THROW(app.manager->LoadOption(), std::system_error);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "OptionRepository"));  // nothing written over it
}

TEST(RepositoryManager, InterruptedSaveKeepsTheLastGoodFile) {
  SaveFolder folder;
  {
    Launch app(folder);
    app.manager->userInformationRepository.UserId = "first";
    app.manager->SaveUserRepository();
    // The hook runs when the new content has been written but has not yet taken the real file's
    // name, which is where a killed process would do the most harm. It belongs to this engine's
    // save helper, so the next launch saves without it.
    SaveDataUtil::Of(app.engine).writeOptions.beforeRename = [](const std::filesystem::path&) {
      throw std::runtime_error("killed before the rename");
    };
    app.manager->userInformationRepository.UserId = "second";
    EXPECT_THROW(app.manager->SaveUserRepository(), std::runtime_error);
  }
  Launch app(folder);
  // The second id was in memory and in the unfinished save, but the real name still pointed to the
  // first file.
  EXPECT_EQ(app.manager->userInformationRepository.UserId, "first");
}

TEST(RepositoryManager, ClearLeavesFourDefaultRepositories) {
  SaveFolder folder;
  LogCapture log;
  Launch app(folder);
  app.manager->userInformationRepository.UserId = "gone-soon";
  app.manager->historyRepository.stepsCount = 5;
  app.manager->SaveAllRepository();
  // Clearing both deletes the files and resets the records in memory. It does not write new files;
  // the load further down does that when it finds them absent.
  app.manager->ClearRepository();
  for (const char* name : kFiles) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  EXPECT_TRUE(log.Contains("removed : "));
  EXPECT_EQ(app.manager->userInformationRepository.UserId, "");
  EXPECT_EQ(app.manager->userInformationRepository.slowlyBathTime, 1500);
  EXPECT_EQ(app.manager->historyRepository.stepsCount, 0);
  app.manager->ClearRepository();  // twice: nothing left to remove, still no failure

  app.manager->LoadAllRepository();
  for (const char* name : kFiles) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  // The load may report success now that default files exist, but it must not produce a user id.
  EXPECT_FALSE(app.manager->LoadUserRepository() && !app.manager->userInformationRepository.UserId.empty());
}

TEST(RepositoryManager, AFileKeptAsideKeepsItsBytesUnderADatedNameAndAMissingOneIsNotKept) {
  SaveFolder folder;
  Launch app(folder);
  app.manager->userInformationRepository.UserId = "the only copy";
  app.manager->SaveUserRepository();
  const auto bytes = folder.Read("UserInformationRepository");
  const auto first = app.manager->KeepAside(RepositoryManager::REPOSITORY_USERINFO, "reset");
  // The result holds the new path, and is empty when there was no file to keep. The file is moved
  // rather than copied, so its old name is free afterwards.
  ASSERT_TRUE(first);
  EXPECT_FALSE(std::filesystem::exists(folder / "UserInformationRepository"));
  EXPECT_TRUE(first->filename().string().starts_with("UserInformationRepository.reset-"));
  EXPECT_EQ(testing::ReadFileBytes(*first), bytes);
  EXPECT_FALSE(app.manager->KeepAside(RepositoryManager::REPOSITORY_USERINFO, "reset")) << "nothing left to keep";
  // A second copy in the same second gets a name of its own.
  app.manager->SaveUserRepository();
  // The save just before is needed because the first move left nothing under the original name.
  const auto second = app.manager->KeepAside(RepositoryManager::REPOSITORY_USERINFO, "reset");
  ASSERT_TRUE(second);
  EXPECT_NE(*second, *first);
  EXPECT_EQ(folder.FilesStartingWith("UserInformationRepository.reset-").size(), 2u);
}

TEST(RepositoryManager, CredentialsNeverReachTheLog) {
  SaveFolder folder;
  LogCapture log;
  {
    Launch app(folder);
    UserInformationRepository& u = app.manager->userInformationRepository;
    u.UserId = "ID-cred-9999";
    u.Password = "PW-cred-8888";
    u.AccessToken = "TK-cred-7777";
    app.manager->SaveAllRepository();
    app.manager->LoadAllRepository();
    // Zeros of the same length keep the file a whole number of cipher blocks, so its size alone
    // does not give it away. The following load then takes the damaged-file path, whose messages
    // must also be free of credentials.
    folder.Write("UserInformationRepository", std::vector<std::uint8_t>(folder.Read("UserInformationRepository").size(), 0));
    app.manager->LoadAllRepository();
    app.manager->ClearRepository();
  }
  // With an empty log the checks below would pass without proving anything.
  ASSERT_FALSE(log.Lines().empty());
  const AppSettings defaults;
  for (const std::string& secret : {std::string("ID-cred-9999"), std::string("PW-cred-8888"), std::string("TK-cred-7777"),
                                    defaults.savePassword, defaults.saveSalt}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
  }
}

}  // namespace
}  // namespace nk
