/*
 * Turns a script into readable text by two paths that meet in SetText: a story file is requested,
 * decrypted, converted to UTF-16 and scanned for names, while a talk string is only converted.
 * Both paths set a complete or an error state, and IsLoad is true for either. A file's answer
 * arrives through a callback, so its text must wait for that state.
 */
#include "scenario/script/AdvScriptData.h"

#include <algorithm>
#include <exception>

#include "foundation/assets/TextAsset.h"
#include "foundation/common/CommonWork.h"
#include "foundation/master/Encryption.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/Utf16.h"

namespace nk {

bool AdvScriptData::LoadFile(Engine& engine, std::string fileName, std::vector<std::string>* bgNameList) {
  _loadState = START_LOAD_SCRIPT_STATUS;
  _isUse = true;
  bgNameList_ = bgNameList;
  const int load = ++load_;
  Engine* owner = &engine;
  CommonWork::Story(
      engine,
      WhileAlive(this,
                 [this, load, owner, fileName](std::shared_ptr<const TextAsset> asset, const std::vector<std::any>&) {
                   // LoadFile and Clear both advance load_, so an answer counts only for the
                   // latest request: after a second load sets it to 2, the answer holding 1 is
                   // dropped.
                   if (load_ == load) cbLoadAdvScp(asset.get(), Encryption::Of(*owner), fileName);
                 }),
      fileName);
  return true;
}

void AdvScriptData::Fail(const std::string& fileName) {
  _loadState = LOAD_SCRIPT_ERROR_STATUS;
  Log::Error("cbLoadAdvScp not found [ {} ]", fileName);
}

void AdvScriptData::cbLoadAdvScp(const TextAsset* asset, const Encryption& cipher, const std::string& fileName) {
  if (!asset || asset->bytes.empty()) return Fail(fileName);
  _addr = 0;
  _data = asset->bytes;
  std::string plain;
  try {
    plain = cipher.DecryptStringFromBytes(_data);
  } catch (const std::exception& e) {
    Log::Error("Script {} cannot be decrypted: {}", fileName, e.what());
    return Fail(fileName);
  }
  if (plain.empty()) return Fail(fileName);
  std::u16string raw = Utf8ToUtf16(plain);
  // Has to precede SetText, which takes raw away and marks the load complete; the name lists are
  // thus filled by then.
  _preload = AdvScriptText::ScanPreload(raw);
  if (bgNameList_) *bgNameList_ = _preload.bgNames;
  SetText(std::move(raw));
}

void AdvScriptData::SetTalk(std::string_view text) {
  _addr = 0;
  if (text.empty()) {
    _str.clear();
    _loadState = LOAD_SCRIPT_ERROR_STATUS;
    return;
  }
  SetText(Utf8ToUtf16(text));
}

void AdvScriptData::SetText(std::u16string text) {
  _str = std::move(text);
  _labels = AdvScriptText::Preprocess(_str);
  _loadState = LOAD_SCRIPT_COMPLETE_STATUS;
}

void AdvScriptData::Clear() {
  _data.clear();
  _str.clear();
  _labels = {};
  _addr = 0;
  _isUse = false;
  _loadState = NO_LOAD_SCRIPT_STATUS;
  ++load_;
}

std::u16string_view AdvScriptData::GetNowText() const {
  // SetNowAddr and ForwardAddr do not check the position. Clamping makes -3 read from the start
  // and a position past the end give an empty view, where substr would throw.
  const std::size_t at = static_cast<std::size_t>(std::clamp(_addr, 0, static_cast<int>(_str.size())));
  return std::u16string_view(_str).substr(at);
}

void AdvScriptData::JumpLabel(std::u16string_view label) {
  for (std::size_t i = 0; i < _labels.names.size(); ++i) {
    if (_labels.names[i] != label) continue;
    _addr = _labels.addresses[i];
    return;
  }
}

}  // namespace nk
