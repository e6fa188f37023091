/*
 * Moves the plan's inputs between the user record and the controls, and turns a decision into a
 * plan. OnOpen shows the saved values; the decision button reads the controls, checks the order of
 * the times, saves them, runs BathPrivateMacro and leaves its lines in the record, where the
 * result screen finds them. The isPushButton gate is armed when the screen becomes active and
 * taken by the decision, so a second tap cannot run it twice.
 */
#include "bath/BathPrivateInputInfoManager.h"

#include <algorithm>

#include "bath/BathPrivateCheckDialog.h"
#include "bath/BathPrivateResultManager.h"
#include "bath/BathTopManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuTransitionSlideOutItems.h"

namespace nk {
namespace {

// The caption at a list's chosen position; the first for a position outside the list.
template <std::size_t N>
std::string_view Caption(const std::array<std::string_view, N>& captions, const Ref<Dropdown>& list) {
  const int at = list ? list->value() : 0;
  return at >= 0 && at < static_cast<int>(N) ? captions[static_cast<std::size_t>(at)] : captions[0];
}

// A time on the wheels: the hour row (never below 0) and the minutes shown.
int Minutes(const Ref<LimTimeScrollController>& hour, const Ref<InfTimeScrollController>& minute) {
  const int h = hour ? hour->GetTime() : 0;
  const int m = minute ? minute->GetTime() : 0;
  // Hours past midnight keep counting: 25:30 gives 1530, which is later than a bath at 23:00
  // (1380), so plain comparison and subtraction work across midnight.
  return h * 60 + m;
}

// Turns the wheels to a saved time; a time outside the scale stands on its nearest row.
void Show(int minutes, const Ref<LimTimeScrollController>& hour, const Ref<InfTimeScrollController>& minute) {
  // The upper end is 30 * 60 + 55 = 1855, the last time the wheels can show.
  const int clamped = std::clamp(minutes, 0, (BathPrivateInputInfoManager::kHourRows - 1) * 60 + 55);
  if (hour) {
    hour->CreatObject();
    hour->SetTime(clamped / 60);
  }
  if (minute) {
    minute->CreatObject();
    // The minute wheel is set by row but read in minutes. A saved 1412 is 23:32, so the hour goes
    // to 23 and the minutes to row 32 / 5 = 6, showing 30.
    minute->SetTime(clamped % 60 / BathPrivateInputInfoManager::kMinuteStep);
  }
}

}  // namespace

BathMenu::Bar BathPrivateInputInfoManager::TitleBar() { return {.title = "bath_private", .back = BackTo<BathTopManager>()}; }

Task<void> BathPrivateInputInfoManager::PrepareAsync() {
  AskVoiceTable();
  Slide(SlideOutDirection::Right);
  for (LimTimeScrollController* hour : {bathingTimeMin.get(), bedTimeMin.get()})
    if (hour) hour->CreatObject();
  for (InfTimeScrollController* minute : {bathingTimeSec.get(), bedTimeSec.get()})
    if (minute) minute->CreatObject();
  co_return;
}

void BathPrivateInputInfoManager::Slide(SlideOutDirection direction) {
  if (auto* items = gameObject().GetComponent<MenuTransitionSlideOutItems>()) items->Direction(direction);
}

void BathPrivateInputInfoManager::OnOpen() {
  const UserInformationRepository& u = user();
  if (temperatureDB) temperatureDB->SetValue(u.temperatureNum);
  if (styleDB) styleDB->SetValue(u.styleNum);
  Show(u.bathime, bathingTimeMin, bathingTimeSec);
  Show(u.bedtime, bedTimeMin, bedTimeSec);
}

void BathPrivateInputInfoManager::OnActive() {
  user().isPushButton.Arm();
  Say("bath_private_" + std::to_string(Companion()));
}

BathPlanInput BathPrivateInputInfoManager::Inputs() {
  return {.bathTime = Minutes(bathingTimeMin, bathingTimeSec),
          .bedTime = Minutes(bedTimeMin, bedTimeSec),
          .style = Caption(kStyles, styleDB),
          .temperature = Caption(kTemperatures, temperatureDB)};
}

void BathPrivateInputInfoManager::LoadBathPrivateResult() {
  UserInformationRepository& u = user();
  if (!u.isPushButton.Take()) return;
  const BathPlanInput input = Inputs();
  // Equal times pass and give the rules a gap of 0.
  if (input.bedTime < input.bathTime) {
    // The tap has used up the gate; without arming it again the button would stay dead after the
    // dialog closes.
    u.isPushButton.Arm();
    if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open(BathPrivateCheckDialog::kDialogName);
    return;
  }
  u.temperatureNum = temperatureDB ? temperatureDB->value() : 0;
  u.styleNum = styleDB ? styleDB->value() : 0;
  u.bathime = input.bathTime;
  u.bedtime = input.bedTime;
  // Saves once the inputs are in the record, before the plan's lines are added.
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) repositories->SaveUserRepository();
  const BathPlan plan = BathPrivateMacro(input);
  u.bestBathTimeZone = plan.bestBathTimeZone;
  u.advice = plan.advice;
  u.temperatureAdvice = plan.temperatureAdvice;
  u.timeAdvice = plan.timeAdvice;
  u.bestTime = plan.bestTime;
  // Leaves in the opposite direction to the one PrepareAsync sets for the next visit.
  Slide(SlideOutDirection::Left);
  Go<BathPrivateResultManager>();
}

}  // namespace nk
