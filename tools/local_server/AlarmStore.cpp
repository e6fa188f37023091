/*
 * Maps one account's alarms between rows of the alarms table and a fixed array of slots. Reading
 * starts from default slots and lays the stored rows over them, so the array is full even when the
 * table holds nothing for the account; saving writes one whole slot. The weekdays are an array in
 * memory and a bit mask in day_flags, and both directions must keep the same bit order.
 */
#include "tools/local_server/AlarmStore.h"

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

Schema::Part AlarmStore::Tables() {
  // All() turns alarm_id into an array index without testing it, so it relies on this CHECK; the 5
  // here has to change together with kSlots.
  return {"alarms",
          {
              R"sql(
CREATE TABLE alarms (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  alarm_id INTEGER NOT NULL CHECK (alarm_id BETWEEN 1 AND 5),
  active_flg INTEGER NOT NULL,
  alarm_time TEXT NOT NULL,
  wakeup_flg INTEGER NOT NULL,
  day_flg INTEGER NOT NULL,
  day_flags INTEGER NOT NULL,
  volume_percent INTEGER NOT NULL,
  snooze_flg INTEGER NOT NULL,
  snooze_interval INTEGER NOT NULL,
  PRIMARY KEY (user_id, alarm_id)
);
)sql",
          }};
}

AlarmStore::AlarmStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

std::array<AlarmSlot, AlarmStore::kSlots> AlarmStore::All() {
  std::array<AlarmSlot, kSlots> slots;
  for (int i = 0; i < kSlots; ++i) slots[static_cast<std::size_t>(i)].alarmId = i + 1;
  Statement& rows = db_.Prepare(
                           "SELECT alarm_id, active_flg, alarm_time, wakeup_flg, day_flg, day_flags, volume_percent, "
                           "snooze_flg, snooze_interval FROM alarms WHERE user_id = ?")
                        .With(user_);
  while (rows.Step()) {
    AlarmSlot& s = slots[static_cast<std::size_t>(rows.Int(0) - 1)];
    s.active = static_cast<int>(rows.Int(1));
    s.time = rows.Text(2);
    s.wakeup = static_cast<int>(rows.Int(3));
    s.repeat = static_cast<int>(rows.Int(4));
    const std::int64_t flags = rows.Int(5);
    // Bit d stands for weekdays[d], so Sunday is bit 0 and the default Monday to Friday is stored
    // as 2 + 4 + 8 + 16 + 32 = 62.
    for (int d = 0; d < 7; ++d) s.weekdays[static_cast<std::size_t>(d)] = (flags >> d) & 1 ? 1 : 0;
    s.volumePercent = static_cast<int>(rows.Int(6));
    s.snooze = static_cast<int>(rows.Int(7));
    s.snoozeInterval = static_cast<int>(rows.Int(8));
  }
  return slots;
}

void AlarmStore::Save(const AlarmSlot& slot) {
  std::int64_t flags = 0;
  for (int d = 0; d < 7; ++d)
    if (slot.weekdays[static_cast<std::size_t>(d)]) flags |= std::int64_t{1} << d;
  // A second save of the same slot hits the primary key and becomes an update of its columns. An
  // alarmId outside the CHECK still fails, and Run() throws.
  db_.Prepare(
         "INSERT INTO alarms (user_id, alarm_id, active_flg, alarm_time, wakeup_flg, day_flg, day_flags, "
         "volume_percent, snooze_flg, snooze_interval) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (user_id, "
         "alarm_id) DO UPDATE SET active_flg = excluded.active_flg, alarm_time = excluded.alarm_time, wakeup_flg = "
         "excluded.wakeup_flg, day_flg = excluded.day_flg, day_flags = excluded.day_flags, volume_percent = "
         "excluded.volume_percent, snooze_flg = excluded.snooze_flg, snooze_interval = excluded.snooze_interval")
      .With(user_, slot.alarmId, slot.active, slot.time, slot.wakeup, slot.repeat, flags, slot.volumePercent,
            slot.snooze, slot.snoozeInterval)
      .Run();
}

}  // namespace nk::localserver
