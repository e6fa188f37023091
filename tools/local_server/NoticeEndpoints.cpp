#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/PresentType.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/HomeStatus.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/NoticeStore.h"
#include "tools/local_server/RewardGrant.h"
#include "tools/local_server/SampleNotices.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/ServerTime.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;

// The reply rows: the notices and presents of the list ("1" and "0" texts for the marks, as
// the operator's server sends them), a present's detail and the totals after receiving.
struct NoticeRow {
  int id = 0;
  std::string title;
  std::string receive_flag;
  std::string active_start;

  NK_FIELDS(id, title, receive_flag, active_start)
};

struct PresentRow {
  int id = 0;
  std::string title;
  std::string received_date;
  std::string receive_flg;
  // None for a present without an end.
  std::optional<std::string> active_end;

  NK_FIELDS(id, title, received_date, receive_flg, active_end)
};

struct NoticeListReply {
  std::vector<NoticeRow> holding_information;
  std::vector<NoticeRow> else_information;
  std::vector<PresentRow> present;

  NK_FIELDS(holding_information, else_information, present)
};

struct PresentDetail {
  int id = 0;
  std::string title;
  std::string body;
  int item_type = 0;
  int target_character = 0;
  int item_value = 0;
  int receive_flg = 0;
  std::optional<std::string> active_end;
  std::string received_date;

  NK_FIELDS(id, title, body, item_type, target_character, item_value, receive_flg, active_end, received_date)
};

struct PresentDetailReply {
  PresentDetail present;

  NK_FIELDS(present)
};

// Intimacy by character id, keyed by the id's text.
struct IntimacyById {
  std::array<int, HomeStore::kCharacters> values{};

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("1", self.values[0]);
    v.Field("2", self.values[1]);
    v.Field("3", self.values[2]);
    v.Field("4", self.values[3]);
    v.Field("5", self.values[4]);
  }
};

struct TotalsReply {
  IntimacyById intimacy;
  std::int64_t exp = 0;
  std::int64_t coin = 0;

  NK_FIELDS(intimacy, exp, coin)
};

constexpr std::int64_t kDaySeconds = 24 * 3600;

std::int64_t RegisteredAt(const Account& account) { return ParseServerTime(account.registered).value_or(0); }

// Midnight (Japan time) of the day of a moment.
std::int64_t DayStart(std::int64_t at) {
  return ParseServerTime(FormatServerTime(at).substr(0, 10) + " 00:00:00").value_or(at);
}

std::int64_t NoticeStart(const SampleNotice& notice, std::int64_t registeredAt) {
  const int hour = (notice.time[0] - '0') * 10 + (notice.time[1] - '0');
  const int minute = (notice.time[3] - '0') * 10 + (notice.time[4] - '0');
  return DayStart(registeredAt) + notice.day * kDaySeconds + hour * 3600 + minute * 60;
}

// The account's store, its present box holding the presents of its registration.
NoticeStore PresentBox(ApiCall& call) {
  NoticeStore store(call.state.database(), call.account->userId);
  store.GiveSamplePresents(RegisteredAt(*call.account));
  return store;
}

std::optional<std::string> EndOf(const NoticeStore::Present& p) {
  if (!p.activeEnd) return std::nullopt;
  return FormatServerTime(*p.activeEnd);
}

PresentRow RowOf(const NoticeStore::Present& p) {
  return {p.id, p.title, FormatServerTime(p.givenAt), p.receivedAt ? "1" : "0", EndOf(p)};
}

// The account's notices published by now, and the presents it can still see: those not yet
// past their end, and every one it has received.
ApiReply GetNotice(ApiCall& call) {
  NoticeStore store = PresentBox(call);
  const std::int64_t registeredAt = RegisteredAt(*call.account);
  const std::set<int> read = store.ReadNotices();
  NoticeListReply reply;
  for (const SampleNotice& notice : SampleNotices()) {
    const std::int64_t start = NoticeStart(notice, registeredAt);
    if (start > call.now) continue;
    NoticeRow row{notice.id, std::string(notice.title), read.contains(notice.id) ? "1" : "0", FormatServerTime(start)};
    (notice.kind == NoticeKind::Holding ? reply.holding_information : reply.else_information).push_back(std::move(row));
  }
  for (const NoticeStore::Present& p : store.Presents())
    if (p.receivedAt || !p.ExpiredAt(call.now)) reply.present.push_back(RowOf(p));
  return ApiReply::Ok(reply);
}

ApiReply SetUserNotice(ApiCall& call) {
  const std::optional<std::int64_t> id = IntField(call.request, "notice_id");
  const SampleNotice* notice = id && *id > 0 && *id <= INT32_MAX ? FindSampleNotice(static_cast<int>(*id)) : nullptr;
  if (!notice || NoticeStart(*notice, RegisteredAt(*call.account)) > call.now)
    return ApiReply::Error(ErrorCode::PARAMETER_INVALID);
  NoticeStore(call.state.database(), call.account->userId).MarkRead(notice->id);
  return ApiReply::Ok();
}

std::optional<NoticeStore::Present> FindPresent(NoticeStore& store, const Json& request) {
  const std::optional<std::int64_t> id = IntField(request, "present_id");
  if (!id || *id <= 0 || *id > INT32_MAX) return std::nullopt;
  return store.FindPresent(static_cast<int>(*id));
}

ApiReply GetPresentDetail(ApiCall& call) {
  NoticeStore store = PresentBox(call);
  const std::optional<NoticeStore::Present> p = FindPresent(store, call.request);
  if (!p) return ApiReply::Error(ErrorCode::PARAMETER_INVALID);
  return ApiReply::Ok(PresentDetailReply{{p->id, p->title, p->body, p->itemType, p->targetCharacter, p->itemValue,
                                          p->receivedAt ? 1 : 0, EndOf(*p), FormatServerTime(p->givenAt)}});
}

// What a present gives: experience and coins onto the account, intimacy onto one character or
// every one, an item into the wardrobe; a story flag is the story list's to read.
void Give(ApiCall& call, NoticeStore& store, const NoticeStore::Present& p) {
  const auto type = static_cast<Constants::PresentType>(p.itemType);
  if (GrantReward(call, type, p.targetCharacter, p.itemValue)) return;
  if (type == Constants::PresentType::Costume) store.AddItem(p.itemValue, call.now);
}

// The new totals: intimacy of every character by its id as text, experience and coins.
ApiReply Totals(ApiCall& call) {
  const IntimacyById intimacy{HomeStore(call.state.database(), call.account->userId).Intimacy()};
  return ApiReply::Ok(TotalsReply{intimacy, call.account->exp, call.account->coin});
}

ApiReply ReceivePresent(ApiCall& call) {
  NoticeStore store = PresentBox(call);
  const std::optional<NoticeStore::Present> p = FindPresent(store, call.request);
  if (!p) return ApiReply::Error(ErrorCode::PARAMETER_INVALID);
  if (p->receivedAt) return ApiReply::Error(ErrorCode::PRESENT_ALREADY_RECEIVED);
  if (p->ExpiredAt(call.now)) return ApiReply::Error(ErrorCode::PRESENT_EXPIRED);
  Give(call, store, *p);
  store.MarkReceived(p->id, call.now);
  return Totals(call);
}

// Every present still to be received, at once; with none, the totals as they stand.
ApiReply ReceiveAllPresents(ApiCall& call) {
  NoticeStore store = PresentBox(call);
  for (const NoticeStore::Present& p : store.Presents()) {
    if (p.receivedAt || p.ExpiredAt(call.now)) continue;
    Give(call, store, p);
    store.MarkReceived(p.id, call.now);
  }
  return Totals(call);
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_notice.php", TokenRule::Required, GetNotice);
  table.Add("set_user_notice.php", TokenRule::Required, SetUserNotice);
  table.Add("get_present_detail.php", TokenRule::Required, GetPresentDetail);
  table.Add("set_receive_present.php", TokenRule::Required, ReceivePresent);
  table.Add("set_receive_present_all.php", TokenRule::Required, ReceiveAllPresents);
}

}  // namespace

NoticeBadges NoticeBadgesOf(ApiCall& call) {
  NoticeStore store = PresentBox(call);
  const std::int64_t registeredAt = RegisteredAt(*call.account);
  const std::set<int> read = store.ReadNotices();
  NoticeBadges badges;
  for (const SampleNotice& notice : SampleNotices())
    badges.unread |= NoticeStart(notice, registeredAt) <= call.now && !read.contains(notice.id);
  for (const NoticeStore::Present& p : store.Presents()) badges.unreceived |= !p.receivedAt && !p.ExpiredAt(call.now);
  return badges;
}

ServerFeature NoticeFeature() { return {NoticeStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
