/*
 * Holds the story tables and the server's read list in memory and answers the story lists, the
 * album and the badges from them. The tables load in Start and again on demand while a list is
 * still empty; the album entries are derived from both tables once and then reused. Each fetch of
 * the read list empties it first, and only the newest fetch applies its reply, which also marks
 * the album cells. Ids are compared as plain text, leading zeros included.
 */
#include "scenario/lists/ScenarioManager.h"

#include <fmt/format.h>

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/ScenarioMasterComponent.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "scenario/lists/AlbumItemControl.h"
#include "scenario/lists/StoryIds.h"

namespace nk {

void ScenarioManager::Awake() { RegisterInstance(); }

void ScenarioManager::Start() {
  gameObject().SetActive(true);
  LoadIndividual();
  LoadCommonness();
}

// Without a table manager the list keeps what it had; the getters call this again as long as the
// list is empty.
void ScenarioManager::LoadIndividual() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (tables) _individualScenarios = tables->ScenarioMaster().getIndividualScenarioData();
}

void ScenarioManager::LoadCommonness() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (tables) _commonnessScenarios = tables->ScenarioMaster().getCommonnessScenarioData();
}

bool ScenarioManager::GetCheckedFlg(const std::string& id) {
  if (!_readIds) {
    // The empty list is in place before the task starts, so the questions that follow find it and
    // start no fetch of their own. A screen of twenty rows therefore sends one request, not
    // twenty.
    _readIds.emplace();
    StartAlbumCor();
    return false;
  }
  for (const std::string& read : *_readIds)
    if (read == id) return true;
  return false;
}

void ScenarioManager::StartAlbumCor() { StartTask(GetReadingScenario(), "read list"); }

void ScenarioManager::ApplyReadReply(const nlohmann::json& reply) {
  std::vector<std::string> read;
  const auto found = reply.find("read");
  if (found != reply.end() && found->is_array()) {
    // An entry sent as the number 1001 is written out as "1001", so numbers and strings compare
    // alike.
    for (const nlohmann::json& entry : *found) read.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
  } else {
    Log::Warning("ScenarioManager: the read list came without \"read\"; nothing counts as read");
  }
  // Has to come before the walk over the cells, as GetCheckedFlg reads this list. It is set even
  // when the reply had no "read", so the list is then empty rather than absent and starts no
  // further fetch.
  _readIds = std::move(read);
  for (const Ref<AlbumItemControl>& cell : _albumItemLists) {
    if (!cell) continue;
    const std::optional<std::string> id = NormalizedScenarioId(cell->GetScenarioId());
    // Cells are only ever marked as read here; an unread one is left as it is.
    if (id && GetCheckedFlg(*id)) cell->SetReInit(true);
  }
}

Task<void> ScenarioManager::GetReadingScenario() {
  _readIds.emplace();
  readDone_ = false;
  // Taken before the wait and kept in the coroutine, so that after the wait it tells whether a
  // newer fetch has started.
  const int fetch = ++fetches_;
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) {
    Log::Warning("ScenarioManager: no server client; the read list stays empty");
    // Set although nothing was fetched, because an earlier fetch may be waiting for this flag.
    readDone_ = true;
    co_return;
  }
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_MEMORY, http->TokenBody());
  // Suppose fetch 1 still waits when fetch 2 starts: fetches_ is 2, so reply 1 is dropped, and
  // fetch 1 goes on to the loop below until fetch 2 sets readDone_. Both callers thus resume with
  // the newest list.
  if (fetch == fetches_) {
    if (reply) {
      ApplyReadReply(*reply);
    } else {
      Log::Warning("ScenarioManager: the read list ended without a reply (code {}); nothing counts as read",
                   reply.code());
    }
    // Set after a failed reply too; otherwise each waiting fetch would loop for ever.
    readDone_ = true;
  }
  while (!readDone_) co_await NextFrame();
}

// Returns copies in table order, so changing the result leaves the catalogue alone; a name without
// stories gives an empty list.
std::vector<IndividualScenario> ScenarioManager::GetIndividualScenarioList(const std::string& characterName) {
  if (_individualScenarios.empty()) LoadIndividual();
  std::vector<IndividualScenario> list;
  for (IndividualScenario& record : _individualScenarios)
    if (record.GetCharacterName(engine()) == characterName) list.push_back(record);
  return list;
}

// Note that StoryStateOf takes a negative need as "no level needed", so the -1 for an unknown
// story would pass its level check.
int ScenarioManager::GetIndividualQualifyLv(const std::string& characterName, const std::string& scenarioId) {
  if (_individualScenarios.empty()) LoadIndividual();
  for (IndividualScenario& record : _individualScenarios)
    if (record.GetCharacterName(engine()) == characterName && record.GetScenarioId() == scenarioId)
      return record.GetQualificationLV();
  return -1;
}

std::vector<CommonnessScenario> ScenarioManager::GetCommonnessScenarioList() {
  if (_commonnessScenarios.empty()) LoadCommonness();
  return _commonnessScenarios;
}

int ScenarioManager::GetCommonnessQualifyLv(const std::string& scenarioId) {
  if (_commonnessScenarios.empty()) LoadCommonness();
  for (const CommonnessScenario& record : _commonnessScenarios)
    if (record.GetScenarioId() == scenarioId) return record.GetQualificationLV();
  return -1;
}

void ScenarioManager::SetAlbumScenario() {
  // Entries are never rebuilt. The story lists have to be in place before the first album
  // question, since lists set later do not reach the album.
  if (_albumScenarios) return;
  if (_commonnessScenarios.empty()) LoadCommonness();
  if (_individualScenarios.empty()) LoadIndividual();
  std::vector<AlbumScenario> entries;
  // The common stories go in first because AlbumEntry returns the first match: a story with two
  // entries is answered with "None" and "CommonnessScenario".
  for (const CommonnessScenario& record : _commonnessScenarios) {
    if (!record.GetIsImageFlg()) continue;
    AlbumScenario& entry = entries.emplace_back();
    entry.AlbumInit(record.GetScenarioId(), record.GetScenarioName(), "None", record.GetFirstIconPath(),
                    record.GetFirstImagePath(), "CommonnessScenario");
  }
  for (IndividualScenario& record : _individualScenarios) {
    if (!record.GetIsImageFlg()) continue;
    AlbumScenario& entry = entries.emplace_back();
    entry.AlbumInit(record.GetScenarioId(), record.GetScenarioName(), record.GetCharacterName(engine()),
                    record.GetFirstIconPath(), record.GetFirstImagePath(), "IndividualScenario");
  }
  _albumScenarios = std::move(entries);
}

// The reference stays good for the manager's lifetime, as the id list is filled once.
// SetAlbumScenario runs first because the loop dereferences _albumScenarios.
const std::vector<std::string>& ScenarioManager::GetAlbumSenaIdList() {
  SetAlbumScenario();
  if (!_albumScenarioId) {
    _albumScenarioId.emplace();
    for (const AlbumScenario& entry : *_albumScenarios) _albumScenarioId->push_back(entry.GetScenarioId());
  }
  return *_albumScenarioId;
}

// This list, the icon paths and the ids all follow the order of the entries, so position i is the
// same story in all three.
std::vector<std::string> ScenarioManager::GetAlbumSenaFilePathList() {
  SetAlbumScenario();
  std::vector<std::string> paths;
  for (const AlbumScenario& entry : *_albumScenarios) paths.push_back(entry.GetImagePath());
  return paths;
}

std::vector<std::string> ScenarioManager::GetAlbumIconFilePathList() {
  SetAlbumScenario();
  std::vector<std::string> paths;
  for (const AlbumScenario& entry : *_albumScenarios) paths.push_back(entry.GetIconPath());
  return paths;
}

// The pointer goes into _albumScenarios and stays valid because that vector does not change once
// built.
const AlbumScenario* ScenarioManager::AlbumEntry(const std::string& id) {
  SetAlbumScenario();
  for (const AlbumScenario& entry : *_albumScenarios)
    if (entry.GetScenarioId() == id) return &entry;
  return nullptr;
}

std::string ScenarioManager::GetAlbumCharacterName(const std::string& id) {
  const AlbumScenario* entry = AlbumEntry(id);
  return entry ? entry->GetCharacterId() : std::string();
}

std::string ScenarioManager::GetAlbumImage(const std::string& id) {
  const AlbumScenario* entry = AlbumEntry(id);
  return entry ? entry->GetImagePath() : std::string();
}

std::string ScenarioManager::GetScenarioType(const std::string& id) {
  const AlbumScenario* entry = AlbumEntry(id);
  return entry ? entry->GetScenarioType() : std::string();
}

std::string ScenarioManager::GetAlbumCharacterNameWithIndex(int index) {
  // Answered before any table is needed; it is the same text the common stories' entries carry as
  // their character.
  if (index == 0) return "None";
  if (!_characterName || _characterName->empty()) {
    DataTableManager* tables = DataTableManager::InScene(engine());
    if (tables) _characterName = tables->CharMaster().GetCharNameList();
  }
  // With five names, index 1 gives element 0, index 5 gives element 4, and index 6 or -1 gives an
  // empty text.
  if (!_characterName || index < 1 || index > static_cast<int>(_characterName->size())) return {};
  return (*_characterName)[static_cast<std::size_t>(index - 1)];
}

std::string ScenarioManager::Describe() const {
  return fmt::format("stories {} common {} read {}", _individualScenarios.size(), _commonnessScenarios.size(),
                     _readIds ? std::to_string(_readIds->size()) : std::string("absent"));
}

}  // namespace nk
