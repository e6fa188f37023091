// The home screen ("HomeMenu"): the companion in the middle with its greetings and tap talk,
// the feature buttons, the two side drawers, the status header, the badges and the weather
// button. Its preparation runs again on every return from a feature screen, each step
// awaited in turn: the intimacy table and the selector, the experience table and the
// header, the mission record and both mission lists (then the badges), today's weather,
// the background, the talk lists, and the model (made once a scene).
//
// A master table that cannot be loaded is logged and its step goes on without it, so the
// home screen always opens; a failed request waits for the server client's retry. Without a
// log-in (the driver's way home) the server is not asked.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharaCommunication.h"
#include "characters/LeavingController.h"
#include "characters/MenuModelController.h"
#include "foundation/device/AlarmNotificationPort.h"
#include "platform/canvas/Image.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "title_home/home/BadgeController.h"
#include "title_home/home/HomeScreenPorts.h"
#include "title_home/home/HomeWeatherIcon.h"
#include "ui/header/SetHeaderState.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/widgets/MenuDrag.h"

namespace nk {

class HomeMenuManager final : public Menu {
 public:
  static constexpr std::string_view kMenuName = MenuManager::kHubMenuName;
  static constexpr const char* kMusic = "MERLO_M02";
  static constexpr float kMusicFade = 0.2f;

  // Set in the scene.
  // Asks whether to go back to a bath that still runs (the bath's own dialog, which the bath
  // wires when it adds its screens).
  std::function<void()> askAboutRunningBath;
  Ref<MenuModelController> modelController;
  Ref<CharaCommunication> communication;
  std::vector<Ref<MenuDrag>> menuDrag;
  Ref<GameObject> pedometerButton;
  Ref<SetHeaderState> setHeader;
  Ref<BadgeController> badgeController;
  Ref<HomeWeatherIcon> homeWeather;
  Ref<HomeCharaSelectorPort> charaChange;
  Ref<BackgroundSpritePort> backGroundManager;
  Ref<Image> backGround;
  Ref<CameraBackgroundPort> arMode;
  Ref<LeavingController> leavingController;
  Ref<GameObject> alarmIcon;
  // The alarm slots (AlarmManager.alarmCallTimes).
  Ref<AlarmNotificationPort> alarmManager;

  Task<void> InitializeAsync() override;
  void Initialize() override;
  void OnActive() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHide() override;

  Task<void> MissionRecordAPI();
  Task<void> WeatherTodayAPI();

 protected:
  // The first activation of the screen in the scene: the home music and the active flags.
  void Start() override;

 private:
  void MarkActive();
  void ShowAlarmIcon();
  // Runs load once the table is parsed; a table that cannot be loaded is logged.
  template <class Table, class Load>
  Task<void> AfterTable(Table& table, const char* name, Load load);
};

}  // namespace nk
