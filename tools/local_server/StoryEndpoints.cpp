#include <string>
#include <vector>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/StoryStore.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

// What the first reading of one story file raises its character's intimacy by.
constexpr int kReadIntimacy = 30;

struct MemoryReply {
  std::vector<int> read;
  std::string heroine_last_name;
  std::string heroine_first_name;

  NK_FIELDS(read, heroine_last_name, heroine_first_name)
};

struct IntimacyEntry {
  int character_id = 0;
  int intimacy = 0;

  NK_FIELDS(character_id, intimacy)
};

struct ReadScenarioReply {
  // Every character's total, in character order.
  std::vector<IntimacyEntry> intimacy;

  NK_FIELDS(intimacy)
};

// The character a story file belongs to, by the catalogue's numbering: the individual stories
// are five digits whose first names the character (11001 is the first story of character
// 1); the tutorial (100101 and on) and the common stories (90001 and on) belong to no one,
// and their reading rewards the companion: none (0) while none is chosen, as when the
// tutorial is read before the first choice.
int StoryCharacterOf(int scenarioId, int companion) {
  if (scenarioId >= 10000 && scenarioId < 10000 * (HomeStore::kCharacters + 1)) return scenarioId / 10000;
  return companion;
}

int CompanionOf(ApiCall& call) {
  const int id = ProfileStore(call.state.database()).Find(call.account->userId).homeCharacter;
  return id >= 1 && id <= HomeStore::kCharacters ? id : 0;
}

ApiReply GetMemory(ApiCall& call) {
  const Profile profile = ProfileStore(call.state.database()).Find(call.account->userId);
  return ApiReply::Ok(MemoryReply{StoryStore(call.state.database(), call.account->userId).ReadIds(),
                                  profile.heroineLastName, profile.heroineFirstName});
}

// A story file read: the first reading is kept and raises the story's character's
// intimacy; a second one changes nothing. The reply gives every character's total.
ApiReply SetReadScenario(ApiCall& call) {
  const auto id = IntField(call.request, "scenario");
  if (!id || *id <= 0 || *id > 999999999) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const int scenario = static_cast<int>(*id);
  HomeStore home(call.state.database(), call.account->userId);
  const int character = StoryCharacterOf(scenario, CompanionOf(call));
  if (StoryStore(call.state.database(), call.account->userId).MarkRead(scenario) && character != 0)
    home.AddIntimacy(character, kReadIntimacy);
  ReadScenarioReply reply;
  const auto totals = home.Intimacy();
  for (int c = 1; c <= HomeStore::kCharacters; ++c) reply.intimacy.push_back({c, totals[static_cast<std::size_t>(c - 1)]});
  return ApiReply::Ok(reply);
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_memory.php", TokenRule::Required, GetMemory);
  table.Add("set_read_scenario.php", TokenRule::Required, SetReadScenario);
}

}  // namespace

ServerFeature StoryFeature() { return {StoryStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
