// The app's one record of the user's local state: the account and settings that are saved,
// the running bath, tub-filling and alarm state that must survive a restart, and, in memory
// only, the log-in token and times, first-run input, the log-in's feature flags and the busy
// flags by which features coordinate. 25 of its fields are saved (VisitSaved, in file order);
// the others start at their defaults on each launch and after each load.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/scroll/IUIScrollContentData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/TapLock.h"
#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"

namespace nk {

class Clock;

enum class TutorialProgress { Start = 0, InputProfile = 1, FirstScenario = 2, CharacterSelect = 3, HomeTutorial = 4, FirstStart = 5 };
enum class BATHSTYLE { SLOWLY = 1, ALMOST = 2, SHOWER = 3, PRIVATE = 4 };
enum class BATHRELAX { VERYGOOD = 1, GOOD = 2, USUALLY = 3, BAD = 4, VERYBAD = 5 };

struct UserInformationRepository {
  static constexpr std::string_view kClassName = "UserInformationRepository";
  static constexpr std::string_view kTutorialProgressType = "UserInformationRepository+TutorialProgress";

  int newGame = 0;
  // Credentials: never logged.
  std::string UserId;
  std::string Password;
  std::string AccessToken;
  DateTime serverLoginTime;
  DateTime localLoginTime;
  std::string rules_html;
  int rules = 0;
  // The privacy-policy address; its first value is a setting (RepositoryManager sets it).
  std::string policy_html;
  int policy = 0;
  std::string playerName;
  std::string firstName;
  std::string lastName;
  int bathday_month = 0;
  int bathday_day = 0;
  TutorialProgress progress = TutorialProgress::Start;
  int bath_flag = 0;
  int sleep_flag = 0;
  int weather_flag = 0;
  int pedometer_flag = 0;
  int divination_flag = 0;
  int menu_proposal_flag = 0;
  int shop_flag = 0;
  bool isReadingScenario = false;
  bool newIndividualScenario = false;
  bool newCommonnessScenario = false;
  bool isUserLevelUpAnim = false;
  bool isIntimacyUpAnim = false;
  bool isItemDialog = false;
  bool isScenarioDialog = false;
  bool isHomeActive = true;
  bool dailyClear = false;
  bool charaSelectDisplay = false;
  bool talkAuto = false;
  int slowlyBathTime = 1500;
  int almostBathTime = 600;
  int bathBoilTime = 120;
  int temperatureNum = 0;
  int styleNum = 0;
  int bathime = 0;
  int bedtime = 0;
  bool isBathing = false;
  int saveTime = 0;
  int elapsedTime = 0;
  float remainingTime = 0;
  int totalBathTime = 0;
  // End of the running bath or tub-filling timer, on the device's local clock.
  DateTime alarmTime;
  std::string bestBathTimeZone;
  std::string advice;
  std::string temperatureAdvice;
  std::string timeAdvice;
  float bestTime = 0;
  bool isPause = false;
  BATHSTYLE bathStyle = static_cast<BATHSTYLE>(0);
  BATHRELAX bathRelax = static_cast<BATHRELAX>(0);
  bool bathAnnserEnd = false;
  bool uiMoving = false;
  // The one-shot tap lock of the bath screens' buttons (kept in memory only).
  TapLock isPushButton;
  bool isSetting = false;
  bool isBathEnd = false;
  std::vector<int> topVoiceNum;
  std::vector<int> triviaVoiceNum;
  bool isBoiling = false;
  std::array<DateTime, 5> alarmTimes{};
  bool isCallDialog = false;
  bool isAlarmEdit = false;
  int alarmId = 1;
  int alarmActive = 0;
  std::vector<std::shared_ptr<IUIScrollContentData>> todoData;
  Ref<GameObject> dragObj;
  int del_Id = 0;
  bool isChangeTodo = false;
  bool isPressDown = false;
  bool isMoveContent = false;
  float voiceVolum = 1;
  float seVolum = 0.5f;
  float bgmVolum = 0.25f;
  int allNotification = 1;
  int alarmNotification = 1;
  int messageNotificaiton = 1;
  int textspeed = 3;
  std::vector<int> checkItemID;
  bool isDressUp = false;
  bool listOpen = false;
  // One flag per character; empty until first used.
  std::vector<bool> mainAR_ON;
  std::vector<bool> statusAR_ON;
  bool mainAR_Select = false;
  bool statusAR_Select = false;
  bool clothesButtonBadge = false;
  bool headButtonBadge = false;
  bool face1ButtonBadge = false;
  bool face2ButtonBadge = false;
  bool earButtonBadge = false;
  bool neckButtonBadge = false;
  bool backgroundButtonBadge = false;
  bool cityFirstSet = false;
  bool badgeActive = false;
  bool historyActive = false;
  bool totalActive = false;
  bool isCameraActive = false;

  // The app's "now": the log-in's server time plus the device time passed since the log-in.
  // Before any log-in both times are empty, so it is the device's local time.
  DateTime serverNowTime(const Clock& clock) const;
  TimeSpan login_Elapsed_Time(const Clock& clock) const;

  TutorialProgress Progress() const { return progress; }
  void SetProgress(TutorialProgress value) { progress = value; }

  // Seconds left on the running timer: of the span from the device's local time to
  // alarmTime only the minutes, seconds and milliseconds parts count (whole hours and days
  // do not; set times stay below an hour). Sets elapsedTime to saveTime minus the whole
  // seconds. Negative once alarmTime has passed.
  float CalTimer(const Clock& clock);

  template <class Self, class V>
  static void VisitSaved(Self& self, V& v) {
    v.Field("UserId", self.UserId);
    v.Field("Password", self.Password);
    v.Field("rules_html", self.rules_html);
    v.Field("policy_html", self.policy_html);
    v.Field("progress", self.progress, kTutorialProgressType);
    v.Field("slowlyBathTime", self.slowlyBathTime);
    v.Field("almostBathTime", self.almostBathTime);
    v.Field("bathBoilTime", self.bathBoilTime);
    v.Field("temperatureNum", self.temperatureNum);
    v.Field("styleNum", self.styleNum);
    v.Field("bathime", self.bathime);
    v.Field("bedtime", self.bedtime);
    v.Field("isBathing", self.isBathing);
    v.Field("saveTime", self.saveTime);
    v.Field("remainingTime", self.remainingTime);
    v.Field("alarmTime", self.alarmTime);
    v.Field("isPause", self.isPause);
    v.Field("alarmTimes", self.alarmTimes);
    v.Field("voiceVolum", self.voiceVolum);
    v.Field("seVolum", self.seVolum);
    v.Field("bgmVolum", self.bgmVolum);
    v.Field("allNotification", self.allNotification);
    v.Field("alarmNotification", self.alarmNotification);
    v.Field("messageNotificaiton", self.messageNotificaiton);
    v.Field("textspeed", self.textspeed);
  }
};

}  // namespace nk
