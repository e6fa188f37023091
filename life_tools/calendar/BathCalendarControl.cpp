/*
 * Loads one month of bath and step records and answers lookups by day. InitMonth empties the list
 * and starts a numbered request; when the reply arrives, ReadRecords merges its two lists into new
 * records, which are in place before onLoaded runs. A reply that cannot be read leaves the list
 * empty, and onLoaded is not called.
 */
#include "life_tools/calendar/BathCalendarControl.h"

#include <fmt/format.h>

#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

struct BathRow {
  std::string saved_at;
  int relaxation = 0, bath_style = 0, bath_time = 0;
  NK_FIELDS(saved_at, relaxation, bath_style, bath_time)
};

struct StepRow {
  std::string date;
  int steps = 0;
  NK_FIELDS(date, steps)
};

bool SameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }

std::shared_ptr<Calendar> Find(const BathCalendarControl::Records& records, DateTime date) {
  for (const auto& record : records)
    if (SameDay(record->saved_at, date)) return record;
  return nullptr;
}

// An empty list gives an empty vector, but a missing list or a single element that is not an
// object gives none, which makes ReadRecords reject the whole reply.
template <class Row>
std::optional<std::vector<Row>> Rows(const nlohmann::json& reply, const char* key) {
  const nlohmann::json* list = reply.is_object() ? ReplyValue(reply, key) : nullptr;
  if (!list || !list->is_array()) return std::nullopt;
  std::vector<Row> rows;
  for (const nlohmann::json& value : *list) {
    if (!value.is_object()) return std::nullopt;
    Row row;
    ReadJsonFields(value, row, kReplyFieldLabel);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

// The month comes first in the arguments and last in the text: month 12 of 2024 is "2024-12".
std::string BathCalendarControl::MonthText(int month, int year) { return fmt::format("{}-{}", year, month); }

std::optional<BathCalendarControl::Records> BathCalendarControl::ReadRecords(const nlohmann::json& reply) {
  try {
    const auto baths = Rows<BathRow>(reply, "bathRecordData");
    const auto steps = Rows<StepRow>(reply, "stepData");
    if (!baths || !steps) return std::nullopt;
    Records records;
    for (const BathRow& row : *baths) {
      const std::optional<DateTime> saved = ParseDateTime(row.saved_at);
      if (!saved) return std::nullopt;
      records.push_back(std::make_shared<Calendar>(Calendar{*saved, row.relaxation, row.bath_style, row.bath_time, 0}));
    }
    for (const StepRow& row : *steps) {
      const std::optional<DateTime> date = ParseDateTime(row.date);
      if (!date) return std::nullopt;
      // With baths at 08:00 and 21:00 on one day, in that order in the reply, a count of 5000 goes
      // to the 08:00 record and the other keeps 0.
      if (const std::shared_ptr<Calendar> day = Find(records, *date)) {
        day->steps = row.steps;
        continue;
      }
      // The new record joins the list being searched, so a second count for the same date finds it
      // and overwrites its steps.
      records.push_back(std::make_shared<Calendar>(Calendar{*date, 0, 0, 0, row.steps}));
    }
    return records;
  } catch (const ReplyDecodeError& e) {
    Log::Warning("get_bath_record.php: the reply is not used: {}", e.what());
    return std::nullopt;
  }
}

void BathCalendarControl::InitMonth(int month, int year) {
  gameObject().SetActive(true);
  _bathCalendars = Records{};
  // Each load gets its own number. If a second month is requested while load 1 waits, load_
  // becomes 2 and the first reply is dropped.
  StartTask(GetHistoryListFromAPI(month, year, ++load_), "BathCalendarControl.GetHistoryList");
}

Task<void> BathCalendarControl::GetHistoryListFromAPI(int month, int year, std::uint64_t load) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  HttpAccess::Json body = http->TokenBody();
  body["month"] = MonthText(month, year);
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_BATH_RECORD, std::move(body),
                          {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  // A later month was asked for meanwhile: this reply is not the page's.
  if (!reply || load != load_) co_return;
  std::optional<Records> records = ReadRecords(*reply);
  if (!records) co_return;
  _bathCalendars = std::move(records);
  if (onLoaded) onLoaded();
}

bool BathCalendarControl::IsRecord(DateTime date) const { return _bathCalendars && Find(*_bathCalendars, date); }

// The caller shares ownership, so a record it holds stays valid after InitMonth has replaced the
// list.
std::shared_ptr<const Calendar> BathCalendarControl::GetRecord(DateTime date) const {
  return _bathCalendars ? Find(*_bathCalendars, date) : nullptr;
}

}  // namespace nk
