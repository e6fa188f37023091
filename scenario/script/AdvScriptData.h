// One loaded script: a story file (downloaded encrypted) or a talk string, preprocessed
// into the text the reader reads (UTF-16, so read positions and label addresses are the
// units the language counts), its jump labels and read position, its load state, and for
// a file the names its preload scan collected.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "scenario/script/AdvScriptText.h"

namespace nk {

class Encryption;
class Engine;
struct TextAsset;

class AdvScriptData : public LifeTracked {
 public:
  static constexpr int NO_LOAD_SCRIPT_STATUS = 0;
  static constexpr int START_LOAD_SCRIPT_STATUS = 1;
  static constexpr int LOAD_SCRIPT_COMPLETE_STATUS = 2;
  static constexpr int LOAD_SCRIPT_ERROR_STATUS = 3;

  // Takes the slot and asks the loader for the file (the catalog's address first, then the
  // built-in scenario folder); returns true at once. The background names of the preload
  // scan replace what bgNameList holds, when given, once the file is read.
  bool LoadFile(Engine& engine, std::string fileName, std::vector<std::string>* bgNameList = nullptr);
  // The loader's answer for fileName: the file, or null when no source held it. A missing,
  // empty or undecryptable file, or one whose text is empty, ends in the error state with
  // the line "cbLoadAdvScp not found [ <file> ]".
  void cbLoadAdvScp(const TextAsset* asset, const Encryption& cipher, const std::string& fileName);
  // A talk script (UTF-8): no file, no preload scan; an empty one is a load error.
  void SetTalk(std::string_view text);

  // Both empty the slot and free it; the preload results stay.
  void Initialize() { Clear(); }
  void Clear();

  std::u16string_view GetNowText() const;
  int GetNowAddr() const { return _addr; }
  void SetNowAddr(int addr) { _addr = addr; }
  void ForwardAddr(int add) { _addr += add; }
  // Moves the read position to the first label of that name; an unknown one leaves it.
  void JumpLabel(std::u16string_view label);

  int loadState() const { return _loadState; }
  bool IsLoad() const { return _loadState > START_LOAD_SCRIPT_STATUS; }
  bool IsLoadError() const { return _loadState == LOAD_SCRIPT_ERROR_STATUS; }
  bool IsUse() const { return _isUse; }
  bool IsStart() const { return false; }
  bool IsEnd() const { return false; }
  const std::u16string& GetString() const { return _str; }
  const std::vector<std::uint8_t>& GetData() const { return _data; }
  const std::vector<std::u16string>& labelNames() const { return _labels.names; }
  const std::vector<int>& labelAddresses() const { return _labels.addresses; }

  bool IsFileJump() const { return _preload.isFileJump; }
  const std::string& FileName() const { return _preload.fileName; }
  const std::vector<std::string>& BgNameArray() const { return _preload.bgNames; }
  const std::vector<std::string>& BgmNameArray() const { return _preload.bgmNames; }
  const std::vector<std::string>& SeNameArray() const { return _preload.seNames; }
  const std::vector<std::string>& VoiceNameArray() const { return _preload.voiceNames; }
  const std::vector<int>& EffectIdList() const { return _preload.effectIds; }

 private:
  void Fail(const std::string& fileName);
  void SetText(std::u16string text);

  std::vector<std::uint8_t> _data;
  std::u16string _str;
  AdvLabels _labels;
  int _loadState = NO_LOAD_SCRIPT_STATUS;
  bool _isUse = false;
  int _addr = 0;
  AdvPreloadLists _preload;
  std::vector<std::string>* bgNameList_ = nullptr;
  // Counts the loads, so the answer to a load that was cleared is dropped.
  int load_ = 0;
};

}  // namespace nk
