// The script holder of a scenario screen or a talk box: one slot (AdvScriptData) that a
// story file or a talk string is loaded into, and the command reader over the slot's read
// position. The reader's tables and functions are AdvScpCmdTable and AdvScriptReader.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/script/AdvScpCmd.h"
#include "scenario/script/AdvScriptData.h"

namespace nk {

class Engine;

class AdvScriptManager {
 public:
  static constexpr int ADVSCP_MAX_NUM = 1;

  // The engine loads files and gives the heroine's names ([lastname], [firstname]); a
  // holder without one reads talk strings only, without names.
  explicit AdvScriptManager(Engine* engine = nullptr);

  // A fresh, empty slot.
  void Initialize();
  // 0 when the slot was free and the load began; -1, changing nothing, when it is taken.
  int LoadFile(std::string filename, std::vector<std::string>* bgNameList = nullptr);
  // Loads a talk script (UTF-8) into the current slot.
  void SetTalkText(std::string_view text);
  // The load has ended, with the text or with an error.
  bool IsCompleate() const;
  bool IsError() const;
  void Clear();
  // Drops the slot; reads then find nothing.
  void Release();
  int GetBlankId() const;
  AdvScriptData* GetScriptData(int id) const;
  void SetCurrentId(int id) { _currentId = id; }

  bool GetIsNextScenario() const;
  const std::string& GetFileJumpName() const;
  const std::vector<std::string>& GetBgmNameList() const;
  const std::vector<std::string>& GetSeNameList() const;
  const std::vector<std::string>& GetVoiceNameList() const;
  const std::vector<int>& GetEffectIdList() const;

  void JumpScript(std::u16string_view label);
  // The next command at the read position, which moves past it; CMD_NONE at the end.
  AdvScpCmd ReadScriptCmd();
  // No message text remains between the read position and the end; the position stays.
  bool CheckScriptEnd();
  // The voices that the commands from the read position to the end play (voice and split
  // voice), each once, in order; the position stays.
  std::vector<std::string> VoicesAhead();

 private:
  AdvScriptData* Current() const;

  Engine* engine_;
  std::array<std::unique_ptr<AdvScriptData>, ADVSCP_MAX_NUM> _advScpData;
  int _currentId = 0;
};

}  // namespace nk
