/*
 * Turns the server's alarm rows into records, and moves records into and out of the app's slots. A
 * reply enters at ReadList, which passes its rows to Read and keeps those that hold up; CopyTo
 * then fills a slot. On the way back From builds the record and ToRequest writes it out. A
 * malformed row or reply ends in a logged warning and a shorter list, not in an exception for the
 * caller.
 */
#include "alarm_sleep/AlarmRecord.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/fields/JsonFieldReader.h"
#include "platform/fields/JsonFieldWriter.h"

namespace nk {

std::optional<AlarmRecord> AlarmRecord::Read(const nlohmann::json& row) {
  AlarmRecord record;
  try {
    // Thrown only to reach the catch below, so a row of the wrong kind and an unreadable field
    // share one warning and one way out.
    if (!row.is_object()) throw std::runtime_error("not an object");
    ReadJsonFields(row, record, "alarm field");
  } catch (const std::exception& e) {
    Log::Warning("An alarm row does not read ({}); it is skipped", e.what());
    return std::nullopt;
  }
  // Slot i is alarm_id i + 1, so ids 1 to 5 give table indexes 0 to 4 and a caller can subtract
  // one without a check of its own.
  if (record.alarm_id < 1 || record.alarm_id > AlarmManager::kSlotCount) {
    Log::Warning("An alarm row names slot {}, not 1 to {}; it is skipped", record.alarm_id, AlarmManager::kSlotCount);
    return std::nullopt;
  }
  // A time with seconds keeps its hour and minute.
  if (const std::size_t first = record.alarm_time.find(':'); first != std::string::npos)
    if (const std::size_t second = record.alarm_time.find(':', first + 1); second != std::string::npos)
      record.alarm_time.resize(second);
  // Checked after the cut above: "7:05:00" has its second colon at index 4 and is tested and kept
  // as "7:05".
  if (!AlarmManager::ReadSlotTime(record.alarm_time)) {
    Log::Warning("The alarm row of slot {} has no time of day; it is skipped", record.alarm_id);
    return std::nullopt;
  }
  return record;
}

std::vector<AlarmRecord> AlarmRecord::ReadList(const nlohmann::json& reply) {
  std::vector<AlarmRecord> rows;
  const auto list = reply.is_object() ? reply.find("alarm") : reply.end();
  if (!reply.is_object() || list == reply.end() || !list->is_array()) {
    Log::Warning("The alarm reply holds no list \"alarm\"; no slot changes");
    return rows;
  }
  for (const nlohmann::json& row : *list)
    if (std::optional<AlarmRecord> record = Read(row)) rows.push_back(std::move(*record));
  return rows;
}

nlohmann::ordered_json AlarmRecord::ToRequest() const {
  AlarmRecord out = *this;
  // The slot holds a float, and 0.8f widened to double is about 0.80000001; times 100, rounded and
  // divided by 100 it is 0.8 again. Only the copy is rounded.
  out.volume = std::round(volume * 100) / 100;
  return WriteJsonFields(out);
}

// The slot's addDay keeps its old value, so a caller that needs the next ring must work it out
// again.
void AlarmRecord::CopyTo(AlarmManager::AlarmCallTime& slot) const {
  slot.isActive = active_flg;
  slot.time = alarm_time;
  slot.isWakeup = wakeup_flg;
  slot.isday = day_flg;
  slot.sunday = day_flg_sun;
  slot.monday = day_flg_mon;
  slot.tuesday = day_flg_tue;
  slot.wednesday = day_flg_wed;
  slot.thursday = day_flg_thu;
  slot.friday = day_flg_fri;
  slot.saturday = day_flg_sat;
  slot.isSnooze = snooze_flg;
  slot.snoozeInterval = snooze_interval;
  slot.volume = static_cast<float>(volume);
}

AlarmRecord AlarmRecord::From(int alarmId, const AlarmManager::AlarmCallTime& slot) {
  AlarmRecord r;
  r.alarm_id = alarmId;
  r.active_flg = slot.isActive;
  r.alarm_time = slot.time;
  r.wakeup_flg = slot.isWakeup;
  r.day_flg = slot.isday;
  r.day_flg_sun = slot.sunday;
  r.day_flg_mon = slot.monday;
  r.day_flg_tue = slot.tuesday;
  r.day_flg_wed = slot.wednesday;
  r.day_flg_thu = slot.thursday;
  r.day_flg_fri = slot.friday;
  r.day_flg_sat = slot.saturday;
  r.snooze_flg = slot.isSnooze;
  r.snooze_interval = slot.snoozeInterval;
  r.volume = slot.volume;
  return r;
}

}  // namespace nk
