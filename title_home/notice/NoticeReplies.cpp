/*
 * Turns the server's replies into the objects of the notice screen. Each reply is first read into
 * a plain struct with the reply's field names and types, then copied over with its flags and dates
 * converted. The detail and the totals catch decoding errors, log them and tell the caller through
 * their result.
 */
#include "title_home/notice/NoticeReplies.h"

#include <string>
#include <string_view>

#include "foundation/server/ReplyFields.h"
#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

using Json = nlohmann::json;

struct NoticeRow {
  int id = 0;
  std::string title;
  std::string receive_flag;
  DateTime active_start;
  NK_FIELDS(id, title, receive_flag, active_start)
};

// The flag is text here as in NoticeRow, but is spelled receive_flg instead of receive_flag.
// active_end stays text because it may be empty, which a present without an end uses.
struct PresentRow {
  int id = 0;
  std::string title;
  DateTime received_date;
  std::string receive_flg;
  std::string active_end;
  NK_FIELDS(id, title, received_date, receive_flg, active_end)
};

struct PresentDetail {
  int id = 0;
  std::string title;
  std::string body;
  int item_type = 0;
  int target_character = 0;
  int item_value = 0;
  // A number in the detail, unlike the text flag of the list rows; any value but 0 counts as
  // received.
  int receive_flg = 0;
  std::string active_end;
  DateTime received_date;
  NK_FIELDS(id, title, body, item_type, target_character, item_value, receive_flg, active_end, received_date)
};

struct Totals {
  int exp = 0;
  int coin = 0;
  NK_FIELDS(exp, coin)
};

constexpr std::string_view kNotices = "get_notice.php";

std::optional<DateTime> OptionalDate(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return ParseDateTime(text);
}

}  // namespace

NoticeLists NoticeReplies::ReadNotices(const Json& reply) {
  NoticeLists lists;
  // Makes a row handler that appends to the given list. It holds the list by reference, so it may
  // only be used while lists exists, as in the two calls below.
  auto notices = [](std::vector<std::shared_ptr<NoticeContents>>& list) {
    return [&list](const NoticeRow& row) {
      // Only the exact text "1" counts as read; an empty flag or any other text leaves the notice
      // unread.
      list.push_back(std::make_shared<NoticeContents>(row.id, row.title, row.active_start, row.receive_flag == "1"));
    };
  };
  ReadReplyRows<NoticeRow>(reply, "holding_information", kNotices, notices(lists.holding));
  ReadReplyRows<NoticeRow>(reply, "else_information", kNotices, notices(lists.others));
  ReadReplyRows<PresentRow>(reply, "present", kNotices, [&](const PresentRow& row) {
    auto present = std::make_shared<PresentContents>();
    present->ID = row.id;
    present->Title = row.title;
    present->ReceivedDate = row.received_date;
    present->ReceiveFlg = row.receive_flg == "1";
    present->ActiveEnd = OptionalDate(row.active_end);
    lists.presents.push_back(std::move(present));
  });
  return lists;
}

bool NoticeReplies::ReadPresentDetail(const Json& reply, PresentContents& present) {
  // Decoding goes into a local struct first, so a reply that fails to decode returns false with
  // the caller's present unchanged.
  PresentDetail detail;
  try {
    const Json* object = ReplyValue(reply, "present");
    if (!object || !object->is_object()) throw ReplyDecodeError("\"present\" is not an object");
    ReadJsonFields(*object, detail, kReplyFieldLabel);
  } catch (const ReplyDecodeError& e) {
    Log::Warning("get_present_detail.php: the present could not be read: {}", e.what());
    return false;
  }
  present.ID = detail.id;
  present.Title = detail.title;
  present.Body = detail.body;
  present.ItemType = static_cast<Constants::PresentType>(detail.item_type);
  present.TargetCharacter = detail.target_character;
  present.ItemValue = detail.item_value;
  present.ReceiveFlg = detail.receive_flg != 0;
  present.ActiveEnd = OptionalDate(detail.active_end);
  present.ReceivedDate = detail.received_date;
  return true;
}

// The result has two levels. If exp or coin can't be decoded there is no result at all, while a
// missing or unreadable intimacy still returns the two totals.
std::optional<RewardTotals> NoticeReplies::ReadRewardTotals(const Json& reply, int characterId) {
  Totals totals;
  RewardTotals out;
  try {
    ReadJsonFields(reply, totals, kReplyFieldLabel);
    out.exp = totals.exp;
    out.coin = totals.coin;
  } catch (const ReplyDecodeError& e) {
    Log::Warning("The reward's totals could not be read: {}", e.what());
    return std::nullopt;
  }
  const Json* intimacy = ReplyValue(reply, "intimacy");
  // Intimacy is an object keyed by the character's id in plain decimal: character 3 is looked up
  // under "3", not "03".
  const std::string key = std::to_string(characterId);
  if (!intimacy || !intimacy->is_object() || !ReplyValue(*intimacy, key)) {
    Log::Warning("The reward names no intimacy of character {}; none is counted up", characterId);
    return out;
  }
  try {
    // Reading into a local means that out.intimacy is assigned only after the field has been
    // decoded.
    int value = 0;
    ReadReplyField(*intimacy, key, value);
    out.intimacy = value;
  } catch (const ReplyDecodeError& e) {
    Log::Warning("The reward's intimacy could not be read: {}", e.what());
  }
  return out;
}

}  // namespace nk
