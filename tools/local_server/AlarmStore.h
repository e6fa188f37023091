// An account's five alarm slots in the server's database (Tables()), one row per slot that
// was ever set, gone with the account. A slot never set reads as switched off at 07:00, once,
// with Monday to Friday chosen for when repeat is turned on (the editor keeps one weekday
// chosen at least, so a slot starts with some).
// Inside the request's transaction, under the server's lock.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

struct AlarmSlot {
  int alarmId = 0;
  int active = 0;
  // "HH:mm".
  std::string time = "07:00";
  int wakeup = 0;
  int repeat = 0;
  // Sunday first.
  std::array<int, 7> weekdays{0, 1, 1, 1, 1, 1, 0};
  // Hundredths: 0 to 100.
  int volumePercent = 50;
  int snooze = 0;
  int snoozeInterval = 5;
};

class AlarmStore {
 public:
  static constexpr int kSlots = 5;

  // The "alarms" tables.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  AlarmStore(Database& db, const std::string& userId);

  // Slots 1 to 5, at index id - 1.
  std::array<AlarmSlot, kSlots> All();
  void Save(const AlarmSlot& slot);

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
