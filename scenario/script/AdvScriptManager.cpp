/*
 * Holds one script slot and answers questions about it: whether it is free, loaded or failed,
 * which sounds and effects it names, and what its next command is. Initialize must create the slot
 * before a load; LoadFile or SetTalkText then fills it, and ReadScriptCmd hands the text at the
 * read position to AdvScriptReader and moves the position by the units consumed. Most calls reach
 * the slot through Current and give a neutral answer when it is missing. CheckScriptEnd and
 * VoicesAhead read ahead through ReadScriptCmd, then put the position back.
 */
#include "scenario/script/AdvScriptManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "scenario/script/AdvDefine.h"
#include "scenario/script/AdvScriptReader.h"

namespace nk {
namespace {

// Answers for a missing slot. The getters return references, so these fallbacks must outlive the
// calls; a local or temporary would leave the caller with a dangling reference.
const std::vector<std::string> kNoNames;
const std::vector<int> kNoIds;
const std::string kNoFile;

}  // namespace

AdvScriptManager::AdvScriptManager(Engine* engine) : engine_(engine) {}

void AdvScriptManager::Initialize() {
  _advScpData[0] = std::make_unique<AdvScriptData>();
  _advScpData[0]->Initialize();
}

AdvScriptData* AdvScriptManager::Current() const { return GetScriptData(_currentId); }

AdvScriptData* AdvScriptManager::GetScriptData(int id) const {
  return id == 0 ? _advScpData[0].get() : nullptr;
}

// A missing slot counts as not free: before Initialize or after Release this gives -1, so LoadFile
// refuses instead of dereferencing null.
int AdvScriptManager::GetBlankId() const {
  const AdvScriptData* slot = _advScpData[0].get();
  return slot && !slot->IsUse() ? 0 : -1;
}

int AdvScriptManager::LoadFile(std::string filename, std::vector<std::string>* bgNameList) {
  if (GetBlankId() != 0) return -1;
  if (!engine_) {
    Log::Error("Script holder without an engine cannot load {}", filename);
    return -1;
  }
  _advScpData[0]->LoadFile(*engine_, std::move(filename), bgNameList);
  return 0;
}

void AdvScriptManager::SetTalkText(std::string_view text) {
  if (AdvScriptData* slot = Current()) slot->SetTalk(text);
}

bool AdvScriptManager::IsCompleate() const {
  const AdvScriptData* slot = Current();
  return slot && slot->IsLoad();
}

bool AdvScriptManager::IsError() const {
  const AdvScriptData* slot = Current();
  return slot && slot->IsLoadError();
}

void AdvScriptManager::Clear() {
  if (AdvScriptData* slot = Current()) slot->Clear();
}

void AdvScriptManager::Release() { _advScpData[0].reset(); }

bool AdvScriptManager::GetIsNextScenario() const {
  const AdvScriptData* slot = Current();
  return slot && slot->IsFileJump();
}

const std::string& AdvScriptManager::GetFileJumpName() const {
  const AdvScriptData* slot = Current();
  return slot ? slot->FileName() : kNoFile;
}

const std::vector<std::string>& AdvScriptManager::GetBgmNameList() const {
  const AdvScriptData* slot = Current();
  return slot ? slot->BgmNameArray() : kNoNames;
}

const std::vector<std::string>& AdvScriptManager::GetSeNameList() const {
  const AdvScriptData* slot = Current();
  return slot ? slot->SeNameArray() : kNoNames;
}

const std::vector<std::string>& AdvScriptManager::GetVoiceNameList() const {
  const AdvScriptData* slot = Current();
  return slot ? slot->VoiceNameArray() : kNoNames;
}

const std::vector<int>& AdvScriptManager::GetEffectIdList() const {
  const AdvScriptData* slot = Current();
  return slot ? slot->EffectIdList() : kNoIds;
}

void AdvScriptManager::JumpScript(std::u16string_view label) {
  if (AdvScriptData* slot = Current()) slot->JumpLabel(label);
}

AdvScpCmd AdvScriptManager::ReadScriptCmd() {
  AdvScpCmd cmd;
  AdvScriptData* slot = Current();
  if (!slot) return cmd;
  AdvHeroineNames names;
  if (engine_) {
    const AdvDefine& define = AdvDefine::Of(*engine_);
    names = {&define.heroinLastName, &define.heroinFirstName};
  }
  // The reader counts units from the start of the text it is given, so its result is the distance
  // to advance, not a new address.
  slot->ForwardAddr(AdvScriptReader::AdvScpInspect(slot->GetNowText(), cmd, names));
  return cmd;
}

bool AdvScriptManager::CheckScriptEnd() {
  AdvScriptData* slot = Current();
  if (!slot) return true;
  // Reading ahead moves the slot's own position, so it is saved here and restored after either way
  // out of the loop.
  const int start = slot->GetNowAddr();
  bool end = true;
  for (;;) {
    const AdvScpCmd cmd = ReadScriptCmd();
    if (cmd.CmdID == AdvScpCmdList::CMD_NONE) break;
    if (cmd.CmdID == AdvScpCmdList::CMD_MESSAGE) {
      end = false;
      break;
    }
  }
  slot->SetNowAddr(start);
  return end;
}

std::vector<std::string> AdvScriptManager::VoicesAhead() {
  std::vector<std::string> voices;
  AdvScriptData* slot = Current();
  if (!slot) return voices;
  const int start = slot->GetNowAddr();
  auto add = [&voices](std::string name) {
    if (!name.empty() && std::find(voices.begin(), voices.end(), name) == voices.end()) voices.push_back(std::move(name));
  };
  for (;;) {
    const AdvScpCmd cmd = ReadScriptCmd();
    if (cmd.CmdID == AdvScpCmdList::CMD_NONE) break;
    if (cmd.CmdID == AdvScpCmdList::CMD_PLAY_VOICE) add(cmd.TextUtf8(0));
    // A split voice has its file name in text slot 1, a plain voice in slot 0.
    if (cmd.CmdID == AdvScpCmdList::CMD_SPLITVOICE) add(cmd.TextUtf8(1));
  }
  slot->SetNowAddr(start);
  return voices;
}

}  // namespace nk
