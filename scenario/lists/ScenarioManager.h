// The story catalogue of the home scene: the individual stories (every row of the scenario
// table, common ones included) and the common stories, the album entries made from them,
// the read list fetched from the server, and the character names for the album's filter.
// It answers whether a story is read, which stories a character has, and which intimacy
// level a story needs.
//
// The read list is absent until the first fetch, empty while a fetch runs (every fetch
// empties it first) and then the last reply; it is replaced, never merged, so a story
// counts as read only after the next fetch. Nothing is ever added to it here: a story is
// read when the server says so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/StoryCataloguePort.h"
#include "foundation/master/CommonnessScenario.h"
#include "foundation/master/IndividualScenario.h"
#include "foundation/scene/Singleton.h"
#include "platform/core/Ref.h"
#include "scenario/lists/AlbumScenario.h"

namespace nk {

class AlbumItemControl;

class ScenarioManager final : public Singleton<ScenarioManager, StoryCataloguePort> {
 public:
  // True when id equals an entry of the read list, as text. With no read list yet it makes
  // an empty one and starts a fetch (answering false).
  bool GetCheckedFlg(const std::string& id) override;
  // Fetches the read list; ends when the reply has been applied (the client's own dialogs
  // retry a failed request until it succeeds). Read cells of the album are told.
  Task<void> GetReadingScenario() override;
  // GetReadingScenario, not waited for.
  void StartAlbumCor();
  // Whether a fetch has been applied since the last one started (false while none ran).
  bool ReadListReady() const { return readDone_; }

  std::vector<IndividualScenario> GetIndividualScenarioList(const std::string& characterName) override;
  // -1 when the character has no story with that id.
  int GetIndividualQualifyLv(const std::string& characterName, const std::string& scenarioId);
  std::vector<CommonnessScenario> GetCommonnessScenarioList();
  int GetCommonnessQualifyLv(const std::string& scenarioId);
  void SetIndividualScenarios(std::vector<IndividualScenario> list) { _individualScenarios = std::move(list); }
  void SetCommonnessScenarios(std::vector<CommonnessScenario> list) { _commonnessScenarios = std::move(list); }

  // Builds the album entries once: the common stories with a still, then every individual
  // row with a still (so a common story has two entries).
  void SetAlbumScenario();
  const std::vector<std::string>& GetAlbumSenaIdList();
  std::vector<std::string> GetAlbumSenaFilePathList();
  std::vector<std::string> GetAlbumIconFilePathList();
  // The entry's character name or "None"; empty for an id without an entry.
  std::string GetAlbumCharacterName(const std::string& id);
  std::string GetAlbumImage(const std::string& id);
  std::string GetScenarioType(const std::string& id);
  // "None" for 0; else the index-th character name (1-based); empty beyond the list.
  std::string GetAlbumCharacterNameWithIndex(int index);

  // The album cells the album built last; a fetch marks the read ones.
  std::vector<Ref<AlbumItemControl>> _albumItemLists;

  std::string Describe() const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadIndividual();
  void LoadCommonness();
  const AlbumScenario* AlbumEntry(const std::string& id);
  void ApplyReadReply(const nlohmann::json& reply);

  std::vector<IndividualScenario> _individualScenarios;
  std::vector<CommonnessScenario> _commonnessScenarios;
  std::optional<std::vector<AlbumScenario>> _albumScenarios;
  std::optional<std::vector<std::string>> _albumScenarioId;
  std::optional<std::vector<std::string>> _readIds;
  std::optional<std::vector<std::string>> _characterName;
  bool readDone_ = false;
  // Counts fetches, so that only the last one started applies its reply.
  int fetches_ = 0;
};

}  // namespace nk
