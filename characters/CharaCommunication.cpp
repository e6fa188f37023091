/*
 * Chooses and plays the companion's talks on the home screen and raises its intimacy through the
 * server when it is tapped. CharaCommunicationInit works out rank and date and has TalkReset build
 * the talk lists and their shuffle bags; SetStartVoice and SetCharaTapVoice then draw from them. A
 * tap enters through SetTapTalk, which waits for the intimacy request and a possible level-up
 * before it lets a talk play. Talks go through Play, whose end callback clears talkPlayFlag_, the
 * flag that turns further taps away. Once lastTalk is used up, the next accepted tap builds the
 * lists again.
 */
#include "characters/CharaCommunication.h"

#include <fmt/format.h>

#include <memory>

#include "characters/profile/CharacterProfileData.h"
#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/text/DateTimeFormat.h"
#include "ui/header/SetHeaderState.h"
#include "ui/widgets/MenuDrag.h"

namespace nk {
namespace {

constexpr int kRankTwoLevel = 5;
constexpr int kRankThreeLevel = 17;
// How a greeting stores the time it played, for the same parser to read back.
constexpr std::string_view kStatusTimePattern = "yyyy-MM-dd HH:mm:ss";

// Levels below 5 give rank 1, 5 to 16 give rank 2, and 17 and above give rank 3.
int RankOf(int level) { return level >= kRankThreeLevel ? 3 : level >= kRankTwoLevel ? 2 : 1; }

DateTime NowOf(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  return user ? user->serverNowTime(engine.clock()) : DateTime::MinValue();
}

TutorialProgress ProgressOf(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  return user ? user->progress : TutorialProgress::Start;
}

}  // namespace

// The fallback keeps CharacterId() - 1 usable as an index and the voice keys within companions 1
// to 5.
int CharaCommunication::CharacterId() const {
  const int id = UserStatusManager::Of(engine()).character_id;
  if (id >= 1 && id <= 5) return id;
  Log::Warning("CharaCommunication: companion {} is no character; character 1 speaks", id);
  return 1;
}

void CharaCommunication::Start() {
  if (DataTableManager* tables = DataTableManager::InScene(engine())) tables->CharMaster().Get(nullptr);
  tapModelParts.clear();
  specificDate = SpecialDays();
  ReadToday();
  // At other stages of the tutorial taps stay closed here; SetStartVoice opens them along with the
  // first greeting.
  if (ProgressOf(engine()) == TutorialProgress::FirstStart) tapFlag = true;
  ReadBirthdays();
}

void CharaCommunication::ReadBirthdays() {
  // Starting from five empty strings ties entry id - 1 to its companion even when the profile list
  // skips ids or gives them in another order.
  characterBirthday.assign(kCharacterCount, {});
  const std::shared_ptr<const CharacterProfileData> profiles = CharacterProfileData::Load(engine());
  for (const CharacterProfile& profile : profiles->list) {
    const int id = profile.id;
    if (id >= 1 && id <= kCharacterCount) characterBirthday[static_cast<std::size_t>(id - 1)] = profile.birthday;
  }
}

MonthDay CharaCommunication::Today() const {
  // Empty strings convert to 0, so before ReadToday has run this gives month 0 and day 0.
  return {static_cast<int>(std::strtol(month.c_str(), nullptr, 10)), static_cast<int>(std::strtol(day.c_str(), nullptr, 10))};
}

void CharaCommunication::ReadToday() {
  const DateTime now = NowOf(engine());
  month = std::to_string(now.Month());
  day = std::to_string(now.Day());
}

// The rank and the stored date have to be renewed before TalkReset, which copies both into the day
// it hands to BuildHomeTalkLists.
void CharaCommunication::CharaCommunicationInit() {
  SetIntimacyRank();
  const UserStatusManager& status = UserStatusManager::Of(engine());
  birthday = std::to_string(status.home_birthday_month) + std::to_string(status.home_birthday_day);
  ReadToday();
  TalkReset();
}

void CharaCommunication::SetIntimacyRank() {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  const std::size_t index = static_cast<std::size_t>(CharacterId() - 1);
  const int intimacy = index < status.intimacy.size() ? status.intimacy[index] : 0;
  DataTableManager* tables = DataTableManager::InScene(engine());
  const CharaIntimacyTable* table = tables ? tables->IntimacyTable().Get() : nullptr;
  // Beyond the table's last row is its top level; without the table, the first.
  intimacyRank = RankOf(table ? table->LevelOf(intimacy) : 1);
}

void CharaCommunication::TalkReset() {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  const DateTime now = NowOf(engine());
  HomeTalkDay d;
  d.characterId = CharacterId();
  d.rank = intimacyRank;
  d.today = Today();
  d.year = now.Year();
  d.hour = now.Hour();
  // Only the first ten characters, the date without its time, are parsed; a shorter string is
  // taken whole. If that fails, the registration fields keep their defaults and the lists are
  // built all the same.
  if (const auto registered = ParseDateTime(std::string_view(status.user_registrated).substr(0, 10))) {
    d.registered = MonthDay{registered->Month(), registered->Day()};
    d.registeredYear = registered->Year();
  } else {
    Log::Warning("CharaCommunication: the registration date is no date; no anniversary talk");
  }
  const MonthDay userBirthday{status.home_birthday_month, status.home_birthday_day};
  if (userBirthday.Valid()) d.userBirthday = userBirthday;
  for (const std::string& text : characterBirthday) d.characterBirthdays.push_back(MonthDay::Parse(text));
  d.badgesInfo = status.badges_info;
  d.badgesPresent = status.badges_present;
  d.badgesShop = status.badges_shop;
  d.badgesMemory = status.badges_memory;
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  d.hasTodo = user && !user->todoData.empty();

  DataTableManager* tables = DataTableManager::InScene(engine());
  HomeTalkLists lists = BuildHomeTalkLists(d, [tables](const std::string& key) {
    return tables ? tables->HomeVoiceText().VoiceText(key) : std::string();
  });
  specificTalkList = std::move(lists.specific);
  bodyTalkList = std::move(lists.body);
  // Each bag is refilled together with its list, because its numbers are positions in that list;
  // numbers left over from an older list could point past the end of a shorter new one.
  HomeVoiceTextComponent::SetRandomList(static_cast<int>(bodyTalkList.size()), bodyTalkRandom);
  headTalkList = std::move(lists.head);
  HomeVoiceTextComponent::SetRandomList(static_cast<int>(headTalkList.size()), headTalkRandom);
  timeTalkList = std::move(lists.time);
  HomeVoiceTextComponent::SetRandomList(static_cast<int>(timeTalkList.size()), timeTalkRandom);
  normalTalkList = std::move(lists.normal);
  HomeVoiceTextComponent::SetRandomList(static_cast<int>(normalTalkList.size()), normalTalkRandom);
  lastTalk = std::move(lists.last);
}

void CharaCommunication::Play(const std::string& script, const char* what) {
  // Without a talk box no callback would come to run TalkEnd, so it runs here; otherwise the
  // talking flag would stay set and later taps would be turned away.
  if (!talkManager) {
    Log::Warning("CharaCommunication: no talk box for the {}", what);
    TalkEnd();
    return;
  }
  ++talksStarted_;
  StartTask(talkManager->TalkPlay(script, WhileAlive(this, [this] { TalkEnd(); })), what);
}

void CharaCommunication::TalkStop() {
  if (talkManager) talkManager->TalkStop();
}

void CharaCommunication::PlayKey(const std::string& key, const char* what) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  Play(tables ? tables->HomeVoiceText().VoiceText(key) : std::string(), what);
}

// The list must not be empty, which both callers check. The script is copied before erase destroys
// its entry, and a talk once taken returns only when TalkReset rebuilds the list.
void CharaCommunication::PlaySpecific(const char* what) {
  const int at = Random::Of(engine()).Range(0, static_cast<int>(specificTalkList.size()));
  const std::string script = specificTalkList[static_cast<std::size_t>(at)];
  specificTalkList.erase(specificTalkList.begin() + at);
  Play(script, what);
}

void CharaCommunication::PlayFromBag(std::vector<std::string>& list, std::vector<int>& bag, int size,
                                     const char* what) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  random = tables ? tables->HomeVoiceText().GetRandomListNum(size, bag) : 0;
  // Draws count from 1, so a draw of 3 plays list[2]. Zero, also the result when there are no
  // tables, and numbers past the end play nothing and end the talk.
  if (random < 1 || random > static_cast<int>(list.size())) {
    Log::Warning("CharaCommunication: no {} to play", what);
    TalkEnd();
    return;
  }
  Play(list[static_cast<std::size_t>(random - 1)], what);
}

// Specific talks go first, whatever part was touched. A spent head or body bag falls through to
// the time and everyday talks, so a second tap on the head within one cycle gets a time talk if
// any is left.
void CharaCommunication::SetCharaTapVoice() {
  if (!specificTalkList.empty()) return PlaySpecific("specific talk");
  if (tapModelParts == "Head" && !headTalkRandom.empty())
    return PlayFromBag(headTalkList, headTalkRandom, HEAD_TALK_MAX, "head talk");
  if (tapModelParts == "Body" && !bodyTalkRandom.empty())
    return PlayFromBag(bodyTalkList, bodyTalkRandom, BODY_TALK_MAX, "body talk");
  if (!timeTalkRandom.empty())
    return PlayFromBag(timeTalkList, timeTalkRandom, static_cast<int>(timeTalkList.size()), "time talk");
  if (!normalTalkRandom.empty())
    return PlayFromBag(normalTalkList, normalTalkRandom, static_cast<int>(normalTalkList.size()), "everyday talk");
  if (lastTalk.empty()) {
    TalkEnd();
    return;
  }
  const std::string script = lastTalk.front();
  lastTalk.erase(lastTalk.begin());
  Play(script, "last talk");
}

Task<void> CharaCommunication::SetTapTalk(std::string partsName) {
  if (!tapFlag) co_return;
  for (const Ref<MenuDrag>& drawer : menuDrag)
    if (drawer && (drawer->dragBarEnter || drawer->menuState == MenuDrag::MenuState::open)) co_return;
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user || !user->isHomeActive) co_return;
  if (effTrustLevelUpAnim && effTrustLevelUpAnim->IsAnim()) co_return;
  if (socialPostDialog && socialPostDialog->IsCapImage()) co_return;
  tapModelParts = std::move(partsName);
  if ((headerState && headerState->intimacyGet) || talkPlayFlag_) co_return;

  // Set before the first wait, so that a second tap arriving while the server answers is turned
  // away by the check above.
  talkPlayFlag_ = true;
  if (lastTalk.empty()) TalkReset();
  const int levelBefore = headerState ? headerState->IntimacyLevel() : 0;
  const std::uint64_t talksBefore = talksStarted_;
  StartTask(SetCharacterIntimacy(), "intimacy request");
  while (intimacyUp) co_await NextFrame();
  while ((user = RepositoryManager::UserOf(engine())) && user->isIntimacyUpAnim) co_await NextFrame();

  // A level reached by this tap: the level-up sequence speaks, and its talk ends the flag
  // (a sequence that ended without a talk leaves nothing to end it).
  if (headerState && headerState->IntimacyLevel() > levelBefore) {
    if (talksStarted_ == talksBefore) TalkEnd();
    co_return;
  }
  // The user left the home while the server answered: the answer would speak over the
  // screen now shown.
  if (!(user = RepositoryManager::UserOf(engine())) || !user->isHomeActive) {
    TalkEnd();
    co_return;
  }
  const int intimacy = UserStatusManager::Of(engine()).character_intimacy;
  // With the next level at 100, an intimacy of 100 still gets its talk, while 101 goes on to the
  // end of the method.
  if (!headerState || headerState->NextIntimacy() >= intimacy) {
    SetCharaTapVoice();
    co_return;
  }
  // Past the threshold with no level-up to follow (the top level, or the selector open).
  Log::Info("CharaCommunication: intimacy {} passed the next level at {} without a level-up", intimacy,
            headerState->NextIntimacy());
  TalkEnd();
}

Task<void> CharaCommunication::SetCharacterIntimacy() {
  intimacyUp = true;
  HttpAccess* http = HttpAccess::InScene(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!http || !user) {
    Log::Warning("CharaCommunication: no server client for the intimacy request");
    intimacyUp = false;
    co_return;
  }
  HttpAccess::Json request = {{"token", user->AccessToken}};
  co_await http->PostCoroutine(
      Constants::Http::Of(engine()).API_SET_CHARACTER_INTIMACY, std::move(request),
      WhileAlive(this,
                 [this](const nlohmann::json& reply) {
                   UserStatusManager& status = UserStatusManager::Of(engine());
                   // Starts from the known total, so a reply that yields no new value makes a
                   // difference of zero and changes nothing. The header is given the difference,
                   // not the total: going from 120 to 123 passes 3.
                   int intimacy = status.character_intimacy;
                   try {
                     ReadReplyField(reply, "intimacy", intimacy);
                   } catch (const ReplyDecodeError& e) {
                     Log::Warning("CharaCommunication: {}", e.what());
                   }
                   if (intimacy != status.character_intimacy) {
                     if (headerState) {
                       headerState->IntimacyExpUpdate(intimacy - status.character_intimacy);
                     } else {
                       status.character_intimacy = intimacy;
                     }
                   }
                   // Cleared after the update, because it releases the wait in SetTapTalk, which
                   // goes on to compare the level with the one before the tap.
                   intimacyUp = false;
                 }),
      [](std::int64_t code) { Log::Info("CharaCommunication: error code:{}", code); });
}

// Plays the first greeting that fits: the tutorial's, seven days away, a new day, finished
// missions, a specific talk, then a time talk. The last two use the lists, so
// CharaCommunicationInit has to run first; with both lists empty the talk simply ends.
void CharaCommunication::SetStartVoice() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  const int c = CharacterId();
  if (user->progress == TutorialProgress::HomeTutorial) {
    talkPlayFlag_ = true;
    PlayKey(fmt::format("tutorial_first_greeting_{}", c), "first greeting");
    tapFlag = true;
    // Progress moves on locally without waiting for the server, so the next call already takes the
    // ordinary greetings below.
    user->progress = TutorialProgress::FirstStart;
    StartTask(PostProgressFive(), "progress 5");
    return;
  }
  if (user->progress != TutorialProgress::FirstStart) return;

  talkPlayFlag_ = true;
  UserStatusManager& status = UserStatusManager::Of(engine());
  const DateTime now = NowOf(engine());
  // A last visit that cannot be read says nothing of days away or of a new day.
  const std::optional<DateTime> last = ParseDateTime(status.last_status_get);
  if (!last) Log::Warning("CharaCommunication: the last visit is no date; no days-away or new-day greeting");
  if (last && now - *last >= TimeSpan::FromDays(7)) {
    PlayKey(fmt::format("home_leaving_{}_7day", c), "greeting after seven days");
    status.last_status_get = FormatDateTime(now, kStatusTimePattern);
    return;
  }
  // The day turns at 4 o'clock: a last visit at 02:00 and a return at 09:00 on the same date bring
  // this greeting, 09:00 and 15:00 do not. Comparing the day of the month is enough, since gaps of
  // seven days or more were handled above.
  if (last && now.Hour() >= 4 && (last->Day() != now.Day() || last->Hour() < 4)) {
    PlayKey(fmt::format("home_program_start_{}", c), "new day's greeting");
    // With the present time stored, opening the screen again later the same day no longer meets
    // the condition above.
    status.last_status_get = FormatDateTime(now, kStatusTimePattern);
    return;
  }
  if (user->dailyClear) {
    PlayKey(fmt::format("home_program_end_{}", c), "missions' greeting");
    user->dailyClear = false;
    return;
  }
  if (!specificTalkList.empty()) return PlaySpecific("specific greeting");
  if (timeTalkList.empty()) {
    TalkEnd();
    return;
  }
  PlayFromBag(timeTalkList, timeTalkRandom, static_cast<int>(timeTalkList.size()), "time greeting");
}

Task<void> CharaCommunication::PostProgressFive() {
  HttpAccess* http = HttpAccess::InScene(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!http || !user) co_return;
  HttpAccess::Json request = {{"token", user->AccessToken}, {"progress", static_cast<int>(TutorialProgress::FirstStart)}};
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_SET_TUTORIAL, std::move(request));
  // A failed call is dropped without a retry; the local progress was already moved on by
  // SetStartVoice and stays so.
  if (!reply) co_return;
  const nlohmann::json* code = ReplyValue(*reply, "code");
  Log::Info("CharaCommunication: code:{}", code ? code->dump() : std::string());
}

void CharaCommunication::IntimacyLevelUpVoice(int level) {
  talkPlayFlag_ = true;
  const int c = CharacterId();
  // Only levels 5 and 17 have a rank talk and change the rank here. Lists already built keep the
  // talks of the old rank until the next TalkReset.
  if (level == kRankTwoLevel) {
    PlayKey(fmt::format("intimacy_level_up_{}_rank2", c), "level-up talk");
    intimacyRank = 2;
    return;
  }
  if (level == kRankThreeLevel) {
    PlayKey(fmt::format("intimacy_level_up_{}_rank3", c), "level-up talk");
    intimacyRank = 3;
    return;
  }
  PlayKey(fmt::format("intimacy_level_up_{}", c), "level-up talk");
}

// The time and everyday counts are the draws left in their bags, while the specific and last
// counts are entries left in the lists.
std::string CharaCommunication::Describe() const {
  return fmt::format("{} rank {} specific {} time {} normal {} last {}", talkPlayFlag_ ? "talking" : "quiet",
                     intimacyRank, specificTalkList.size(), timeTalkRandom.size(), normalTalkRandom.size(),
                     lastTalk.size());
}

}  // namespace nk
