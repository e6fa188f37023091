/*
 * Turns the app's pause and focus events into one scheduled local notification: either way of
 * leaving schedules it, either way of coming back cancels it. Both events end in the same pair of
 * methods, and a shared flag keeps a second event of the same direction from scheduling or
 * cancelling twice. The scheduled text is remembered, because cancelling hands it back together
 * with the id and the sound.
 */
#include "foundation/notice/BackgroundNotice.h"

#include <cmath>

#include "foundation/device/LocalNotification.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/TableText.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/TimeSpan.h"

namespace nk {

void BackgroundNotice::OnEnable() {
  pause_ = engine().applicationPause.Connect([this](bool paused) { paused ? Leave() : Return(); });
  focus_ = engine().applicationFocus.Connect([this](bool focused) { focused ? Return() : Leave(); });
}

// A notice still waiting stays scheduled: the screen may close while the app is away.
void BackgroundNotice::OnDisable() {
  pause_.Disconnect();
  focus_.Disconnect();
}

void BackgroundNotice::Leave() {
  // An early return below leaves the flag down, so if the first of the two leaving events
  // schedules nothing, the second tries again from the start.
  if (scheduled_ || !secondsLeft) return;
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user || user->allNotification != 1 || user->alarmNotification != 1) return;
  const std::optional<double> left = secondsLeft();
  // Written as a negated >= so that a NaN is turned away too; a plain `< 1` test would let it
  // through.
  if (!left || !(*left >= 1)) return;
  const std::optional<std::string> text = Text();
  if (!text) return;
  // Fractions are dropped: 3725.8 seconds become 3725, passed on as 0 days, 1 hour, 2 minutes and
  // 5 seconds.
  const TimeSpan span = TimeSpan::FromSeconds(std::trunc(*left));
  LocalNotification::Of(engine()).AddTime_Notification(id, 0, span.Days(), span.Hours(), span.Minutes(),
                                                       span.Seconds(), *text, sound);
  scheduled_ = true;
  scheduledText_ = *text;
}

void BackgroundNotice::Return() {
  if (!scheduled_) return;
  scheduled_ = false;
  LocalNotification::Of(engine()).RemoveWaiting_Notification(id, scheduledText_, sound);
}

std::optional<std::string> BackgroundNotice::Text() const {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return std::nullopt;
  std::optional<std::string> text;
  try {
    tables->TableText().Get([&](TableText& table) {
      if (table.ContainsKey(textKey)) text = table.GetText(textKey);
    });
  } catch (const MasterDataError&) {
    // Logged where the table failed.
  }
  if (!text) Log::Warning("BackgroundNotice {}: no text '{}'; nothing is scheduled", id, textKey);
  return text;
}

}  // namespace nk
