#include <algorithm>
#include <string>

#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/PresentType.h"
#include "tools/local_server/Endpoints.h"
#include "tools/local_server/HomeStatus.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/NoticeStore.h"
#include "tools/local_server/SampleNotices.h"
#include "tools/local_server/ServerTime.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kDaySeconds = 24 * 3600;
// The most coins the app shows.
constexpr std::int64_t kMaxCoins = 999999999;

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

Json PresentRow(const NoticeStore::Present& p) {
  Json row = {{"id", p.id},
              {"title", p.title},
              {"received_date", FormatServerTime(p.givenAt)},
              {"receive_flg", p.receivedAt ? "1" : "0"}};
  if (p.activeEnd) row["active_end"] = FormatServerTime(*p.activeEnd);
  return row;
}

// The account's notices published by now, and the presents it can still see: those not yet
// past their end, and every one it has received.
ApiReply GetNotice(ApiCall& call) {
  NoticeStore store = PresentBox(call);
  const std::int64_t registeredAt = RegisteredAt(*call.account);
  const std::set<int> read = store.ReadNotices();
  Json holding = Json::array();
  Json others = Json::array();
  for (const SampleNotice& notice : SampleNotices()) {
    const std::int64_t start = NoticeStart(notice, registeredAt);
    if (start > call.now) continue;
    Json row = {{"id", notice.id},
                {"title", notice.title},
                {"receive_flag", read.contains(notice.id) ? "1" : "0"},
                {"active_start", FormatServerTime(start)}};
    (notice.kind == NoticeKind::Holding ? holding : others).push_back(std::move(row));
  }
  Json presents = Json::array();
  for (const NoticeStore::Present& p : store.Presents())
    if (p.receivedAt || !p.ExpiredAt(call.now)) presents.push_back(PresentRow(p));
  return ApiReply::Ok({{"holding_information", holding}, {"else_information", others}, {"present", presents}});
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
  Json present = {{"id", p->id},
                  {"title", p->title},
                  {"body", p->body},
                  {"item_type", p->itemType},
                  {"target_character", p->targetCharacter},
                  {"item_value", p->itemValue},
                  {"receive_flg", p->receivedAt ? 1 : 0}};
  if (p->activeEnd) present["active_end"] = FormatServerTime(*p->activeEnd);
  present["received_date"] = FormatServerTime(p->givenAt);
  return ApiReply::Ok({{"present", present}});
}

// What a present gives: experience and coins onto the account, intimacy onto one character or
// every one, an item into the wardrobe; a story flag is the story list's to read.
void Give(ApiCall& call, NoticeStore& store, const NoticeStore::Present& p) {
  HomeStore characters(call.state.database(), call.account->userId);
  switch (static_cast<Constants::PresentType>(p.itemType)) {
    case Constants::PresentType::Exp:
      call.account->exp += p.itemValue;
      return;
    case Constants::PresentType::Coin:
      call.account->coin = std::min<std::int64_t>(call.account->coin + p.itemValue, kMaxCoins);
      return;
    case Constants::PresentType::Intimacy:
      characters.AddIntimacy(p.targetCharacter, p.itemValue);
      return;
    case Constants::PresentType::IntimacyAll:
      for (int c = 1; c <= HomeStore::kCharacters; ++c) characters.AddIntimacy(c, p.itemValue);
      return;
    case Constants::PresentType::Costume:
      store.AddItem(p.itemValue, call.now);
      return;
    case Constants::PresentType::ScenarioFlag:
    case Constants::PresentType::None:
      return;
  }
}

// The new totals: intimacy of every character by its id as text, experience and coins.
ApiReply Totals(ApiCall& call) {
  Json intimacy = Json::object();
  const auto values = HomeStore(call.state.database(), call.account->userId).Intimacy();
  for (int c = 1; c <= HomeStore::kCharacters; ++c) intimacy[std::to_string(c)] = values[static_cast<std::size_t>(c - 1)];
  return ApiReply::Ok({{"intimacy", intimacy}, {"exp", call.account->exp}, {"coin", call.account->coin}});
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

void RegisterNoticeEndpoints(EndpointTable& table) {
  table.Add("get_notice.php", TokenRule::Required, GetNotice);
  table.Add("set_user_notice.php", TokenRule::Required, SetUserNotice);
  table.Add("get_present_detail.php", TokenRule::Required, GetPresentDetail);
  table.Add("set_receive_present.php", TokenRule::Required, ReceivePresent);
  table.Add("set_receive_present_all.php", TokenRule::Required, ReceiveAllPresents);
}

}  // namespace nk::localserver
