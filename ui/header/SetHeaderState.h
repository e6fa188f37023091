// The status header of the home scene: the user level with its experience gauge and
// percentage, the intimacy level of the character shown with a gauge of five segments, and
// the coins. Every reward passes through it: it counts the gain up in a short animation and
// writes the new totals into the user status. Once per frame it checks the levels and
// starts the level-ups: a new user level raises the level 10 frames after it is reached and
// runs the shop-release check; a new intimacy level shows the level-up panel on the home
// screen, one level after the other.
//
// A negative gain (the bath top's trivia passes a lower total as one) counts down the same
// way and ends on its total; the level shown stays, with its gauge at empty, as levels
// reached are never taken back in a session.
// Totals are counted in double precision and end on the exact total; no display shows more
// than its cap (levels 999, coins 999999999); a level whose span is 0 or less (rows missing
// from a ladder) shows a full gauge and 100 %.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/header/HeaderPorts.h"

namespace nk {

class CharaIntimacyTableComponent;
class Tween;
class UserExpTableComponent;
struct UserInformationRepository;
class UserStatusManager;

class SetHeaderState final : public Component {
 public:
  static constexpr int PLAYER_LEVEL_MAX = 999;
  static constexpr int CHARA_INTIMACY_MAX = 999;
  static constexpr int COIN_MAX = 999999999;
  static constexpr int kIntimacySegments = 5;
  // Frames from a user level reached to its raise, and the stagger of the count-ups.
  static constexpr int kLevelUpDelayFrames = 10;
  static constexpr int kStaggerFrames = 10;
  static constexpr double kCountSeconds = 0.1;
  static constexpr std::string_view kOpenTrigger = "Open";

  // Set in the scene.
  Ref<Text> userLevelText, coinText, nextEXPText, intimacyText;
  Ref<Slider> expSlider;
  // The five segments of the intimacy gauge, left to right.
  std::vector<Ref<Slider>> intimacySlider;
  Ref<Animator> expAnim, intimacyAnim, coinAnim, levelUpAnim;
  Ref<LevelUpDisplayPort> levelUpDisplay;
  Ref<IntimacyLevelUpPanelPort> EFFTrustAnim;
  Ref<CharaSelectionPort> charaChange;
  // The two ladders; unset, the DataTableManager's.
  Ref<UserExpTableComponent> userExpTable;
  Ref<CharaIntimacyTableComponent> intimacyTable;

  // The user level, the experience at which it ends and at which it began, the percentage
  // shown and the experience value the gauge shows.
  int userLevel = 0;
  int nextExp = 0, oldNextExp = 0;
  float nextExpPercent = 0;
  // The per-frame user-level check is on (from the first GetUserLevel).
  bool checkLevel = false;
  double expSliderVolume = 0;
  bool expGet = false;
  // The intimacy level of the character shown, its thresholds, the value the gauge shows and
  // the segment being filled (0 to 4).
  int intimacyLevel = 1;
  int nextIntimacy = 0, oldNextIntimacy = 0;
  double intimacySliderVolume = 0;
  bool intimacyGet = false;
  int gaugeNumber = 0;
  // The coins shown, and the frames the next coin count waits.
  int coin = 0;
  bool coinGet = false;
  int coinUpDelay = 0;

  bool ExpGet() const { return expGet; }
  int IntimacyLevel() const { return intimacyLevel; }
  int NextIntimacy() const { return nextIntimacy; }
  bool IntimacyGet() const { return intimacyGet; }

  // Fills the whole header from the user status. Both ladders must be loaded.
  void InitializeHeader();
  // The user level from exp, into the header and the status's lv; turns the user-level
  // check on.
  void GetUserLevel();
  // The intimacy level and gauge of the character shown, from its intimacy.
  void IntimacyReset();

  // Count a gain up. Experience is ignored while an experience count runs or at level 999.
  void UserExpUpdate(int num);
  // Intimacy earned by the companion; with characterId, by that character. The gain counts
  // up on the gauge when that character is the one shown (waiting 10 frames behind a running
  // experience count); otherwise it is credited at once. A gain while an intimacy count
  // runs, or at level 999, is dropped.
  void IntimacyExpUpdate(int num);
  void IntimacyExpUpdate(int num, int characterId);
  // Coins, after coinUpDelay frames (as it is at the call); ignored while a coin count runs
  // or above 999999998 coins. The status holds the exact total from the count's start.
  void GetCoin(int num);
  // A purchase: the status's coins drop by num at once, exactly, also during another coin
  // count; the display counts down to them and label shows the end too.
  void UsingCoinUpdate(int num, Ref<Text> label = nullptr);

  // The character whose intimacy is shown: the selector's choice, else the companion.
  int ShownCharacter() const;
  // Levels reached whose panel has not been shown yet (they wait for the home screen).
  std::size_t pendingIntimacyPanels() const { return pendingPanels_.size(); }

  std::string Describe() const override;

 protected:
  void Update() override;

 private:
  struct PanelRequest {
    int level;
    int characterId;
  };

  UserStatusManager& Status() const;
  UserInformationRepository* Info() const;
  UserExpTableComponent* ExpLadder();
  CharaIntimacyTableComponent* IntimacyLadder();
  int NextExpOf(int level);
  int NextIntimacyOf(int level);
  int* IntimacyOf(int characterId) const;
  // Runs run in the frame `frames` frames from now (0: at once), unless the header is gone.
  void After(int frames, std::function<void()> run);
  static void Fire(const Ref<Animator>& anim);

  void ShowExp(double value);
  void ShowIntimacy(double value);
  void ShowCoin(int shown);
  void StartIntimacyCount(int num, int characterId);
  void CountCoinDisplay();
  void EndCoinCount();

  void CheckUserLevel();
  void RaiseUserLevel();
  void CheckIntimacyLevel();
  void ShowPendingPanel();

  bool levelUpPending_ = false;
  std::deque<PanelRequest> pendingPanels_;
  bool panelRunning_ = false;
  bool segmentCountLogged_ = false;
  std::weak_ptr<Tween> coinTween_;
  Ref<Text> purchaseLabel_;
};

}  // namespace nk
