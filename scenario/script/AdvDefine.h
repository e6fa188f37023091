// The scenario engine's shared state and fixed values: which scenario plays, the heroine's
// names that scripts insert, the text speed, the player's mode flags and the stage's sizes,
// positions and times. One instance per engine (AdvDefine::Of(engine)); nothing of it is
// saved, and the text speed starts at 0.06 s whatever the settings hold.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "ui/kit/Theme.h"

namespace nk {

class AdvDefine : public PerEngine<AdvDefine> {
 public:
  enum class AdvType { Main = 0, Character = 1, Event = 2, Daily = 3 };

  static constexpr int ADV_TYPE_DAIRY = 3;
  // File-name prefixes per kind, for the debug scenario menu.
  static constexpr std::array<std::string_view, 4> ADV_PATH{"merlo_sc_", "merlo_ch_", "merlo_ev_", "merlo_dy_"};
  static constexpr std::string_view ADV_ROOT_PATH = "Adv";
  // The built-in folder of the scenario screen's parts.
  static constexpr std::string_view ADV_UI_PATH = "Scenario";

  // The message sizes "changetxtsize" chooses, on the type scale: the small one is the
  // scale's smallest, as nothing smaller reads on a phone.
  static constexpr int MESSAGE_TEXT_SMALLSIZE = kit::type::kFine;
  static constexpr int MESSAGE_TEXT_SIZE = kit::type::kLarge;
  static constexpr int MESSAGE_TEXT_LARGE_SIZE = kit::type::kDisplay;
  static constexpr float MESSAGE_LINE_SPACE = 0.71f;
  static constexpr int BUSTUP_POS_L_OUT = -1300;
  static constexpr int BUSTUP_POS_L = -250;
  static constexpr int BUSTUP_POS_C = 0;
  static constexpr int BUSTUP_POS_R = 250;
  static constexpr int BUSTUP_POS_R_OUT = 1300;
  static constexpr int BUSTUP_POS_Y_UP = 1940;
  static constexpr int BUSTUP_POS_Y = 540;
  static constexpr int BUSTUP_POS_Y_UNDER = -1340;
  static constexpr float FADE_TIME_L = 2;
  static constexpr float FADE_TIME_M = 1;
  static constexpr float FADE_TIME_S = 0.5f;
  static constexpr float JUMP_V = 10;
  static constexpr float JUMP_G = 2;
  static constexpr int BUSTUP_SHAKE_SIZE = 16;
  static constexpr int BUSTUP_SHAKE_SPEED = 200;
  static constexpr int SHAKE_SIZE = 32;
  static constexpr int SHAKE_SPEED = 200;
  static constexpr int AB_LOAD_LV_BG = 1;
  static constexpr int AB_LOAD_LV_BUST_UP = 2;
  static constexpr int AB_LOAD_LV_VOICE = 3;
  static constexpr int AB_LOAD_LV_UI = 4;
  static constexpr int AB_LOAD_LV_BATTLE = 5;
  // The talk box types at this interval whatever the text speed is.
  static constexpr float TALK_TEXT_INTERVAL = 0.1f;

  AdvDefine() = default;
  explicit AdvDefine(Engine& /*engine*/) {}

  // Pause after the text and the voice have finished before an automatic page turn.
  float ADV_WAIT_TIME = 1;
  int ADV_TEXT_TIME = 20;
  int ADV_AUTO_TEXT_TIME = 20;

  AdvType _advType = AdvType::Main;
  std::string _advId;
  int _advIdType = 0;
  std::string heroinLastName;
  std::string heroinFirstName;
  // Seconds per character of the scenario message window.
  float textSpeed = 0.06f;
  bool _isAuto = false;
  bool _isFastForward = false;
  bool _isSkip = false;
  bool _isBlur = false;
  bool isForceText = false;
  bool advStart = false;
  // A caption or black-window fade runs: typing, the wait icon and forward requests wait.
  bool IS_ANIMATION_FADE = false;

  void SetAdvTypeId(std::string advId, int advIdType);
  bool IsGetAdvTypeDaily() const { return static_cast<int>(_advType) == ADV_TYPE_DAIRY; }
  AdvType GetAdvType() const { return _advType; }
  const std::string& GetAdvId() const { return _advId; }
  int GetAdvIdType() const { return _advIdType; }

  // Levels 1 to 5 give 0.1, 0.08, 0.06, 0.04 and 0.02 s per character; any other level
  // leaves the speed as it is.
  void SetTextSpeed(int level);
  float GetTextSpeed() const { return textSpeed; }

  void SetLastName(std::string name) { heroinLastName = std::move(name); }
  const std::string& GetLastName() const { return heroinLastName; }
  void SetFirstName(std::string name) { heroinFirstName = std::move(name); }
  const std::string& GetFirstName() const { return heroinFirstName; }
  void SetAuto(bool on) { _isAuto = on; }
  bool GetAuto() const { return _isAuto; }
  void SetFastForward(bool on) { _isFastForward = on; }
  bool GetFastForward() const { return _isFastForward; }
  void SetSkip(bool on) { _isSkip = on; }
  bool GetSkip() const { return _isSkip; }
  void SetBlur(bool on) { _isBlur = on; }
  bool GetBlur() const { return _isBlur; }

  static std::string GetAdvAssetRootPath() { return std::string(ADV_ROOT_PATH); }
  static std::string GetAdvAssetPathToBin() { return GetAdvAssetRootPath() + "/Bin"; }
  std::string GetAdvAssetNameToBin() const;
  std::string GetAdvAssetPath() const;
  static std::string GetAdvAssetPathToStill(int id);
  static std::string GetAdvAssetPathToBg(int id);
  static std::string GetAdvAssetPathToBustup(int id);
  static std::string GetAdvAssetPathToVoice(int id);

  void SetOption(int textSpeed, int autoTextSpeed, int autoSerifSpeed);
  int GetMesSpeed() const { return _isAuto ? ADV_AUTO_TEXT_TIME : ADV_TEXT_TIME; }
};

}  // namespace nk
