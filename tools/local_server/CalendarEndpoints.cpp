// The calendars' months: get_bath_record.php gives a month's bath records (in the order they
// were saved) and the steps of its dates as the pedometer uploaded them;
// get_month_mission.php gives the daily missions offered on each mission day of a month, up
// to today and from the account's first day, cleared when they were claimed. A month is
// "yyyy-M" (no leading zeros needed); another text is PARAMETER_VALIDATION_FAILED.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/BathStore.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/ServerTime.h"
#include "tools/local_server/StepStore.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

struct BathRow {
  std::string saved_at;
  int relaxation = 0, bath_style = 0, bath_time = 0;
  NK_FIELDS(saved_at, relaxation, bath_style, bath_time)
};

struct StepRow {
  std::string date;
  std::int64_t steps = 0;
  NK_FIELDS(date, steps)
};

struct BathRecordReply {
  std::vector<BathRow> bathRecordData;
  std::vector<StepRow> stepData;
  NK_FIELDS(bathRecordData, stepData)
};

struct MonthMissionRow {
  std::string mission_name;
  // 1 when the mission was claimed on that very day, otherwise 0.
  int clear_flg = 0;
  std::string clear_date;
  NK_FIELDS(mission_name, clear_flg, clear_date)
};

struct MonthMissionReply {
  std::vector<MonthMissionRow> dailyMissionList;
  NK_FIELDS(dailyMissionList)
};

struct YearMonth {
  int year = 0, month = 0;
};

std::optional<YearMonth> MonthOf(const nlohmann::ordered_json& request) {
  const std::optional<std::string> text = TextField(request, "month");
  // Seven characters are the longest month text, as in "2024-03"; longer text is refused before it
  // is parsed.
  if (!text || text->size() > 7) return std::nullopt;
  YearMonth m;
  char tail = 0;
  // Exactly two conversions must succeed. "2024-3" gives 2; "2024-3x" also fills tail and gives 3;
  // "2024" gives 1. The last two are refused.
  if (std::sscanf(text->c_str(), "%4d-%2d%c", &m.year, &m.month, &tail) != 2) return std::nullopt;
  // DaysIn() indexes its table with month - 1 and relies on this range. Four-digit years also keep
  // the date texts built below comparable as text.
  if (m.year < 1900 || m.year > 2999 || m.month < 1 || m.month > 12) return std::nullopt;
  return m;
}

ApiReply GetBathRecord(ApiCall& call) {
  const std::optional<YearMonth> month = MonthOf(call.request);
  if (!month) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  BathRecordReply reply;
  for (const BathStore::Record& r : BathStore(call.state.database(), call.account->userId).Month(month->year, month->month))
    reply.bathRecordData.push_back({r.savedAt, r.relaxation, r.bathStyle, r.bathTime});
  // Padded to two digits, so a request for "2024-3" looks up steps under "2024-03".
  const std::string key = fmt::format("{:04}-{:02}", month->year, month->month);
  for (const auto& [date, steps] : StepStore(call.state.database(), call.account->userId).StepsIn(key))
    reply.stepData.push_back({date + " 00:00:00", steps});
  return ApiReply::Ok(reply);
}

// The month must be 1 to 12. Century years are leap only when divisible by 400: February has 29
// days in 2000 and 28 in 1900.
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Walks the month day by day and joins the missions offered on each day with the ids claimed that
// day. A month entirely after today or before the account's first day is answered with success and
// an empty list.
ApiReply GetMonthMission(ApiCall& call) {
  const std::optional<YearMonth> month = MonthOf(call.request);
  if (!month) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  HomeStore home(call.state.database(), call.account->userId);
  const std::string today = MissionDayOf(call.now);
  // Keeps the date part of the registration time, so the first day itself is included whatever the
  // hour of registration.
  const std::string firstDay = call.account->registered.substr(0, 10);
  MonthMissionReply reply;
  for (int d = 1; d <= DaysIn(month->year, month->month); ++d) {
    const std::string day = fmt::format("{:04}-{:02}-{:02}", month->year, month->month, d);
    // Zero-padded dates sort as text the way they sort in time: "2024-03-09" comes before
    // "2024-03-10". Today is still listed.
    if (day > today || day < firstDay) continue;
    // Claims are looked up per day, since the same mission id can be claimed on one day and open
    // on another.
    const std::set<int> claimed = home.ClaimedDaily(day);
    for (const SampleMission& m : DailyMissionsOn(day))
      reply.dailyMissionList.push_back({m.name, claimed.contains(m.id) ? 1 : 0, day + " 00:00:00"});
  }
  return ApiReply::Ok(reply);
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_bath_record.php", TokenRule::Required, GetBathRecord);
  table.Add("get_month_mission.php", TokenRule::Required, GetMonthMission);
}

}  // namespace

// Brings no tables of its own; the months are read through the stores of other features.
ServerFeature CalendarFeature() { return {{}, AddEndpoints}; }

}  // namespace nk::localserver
