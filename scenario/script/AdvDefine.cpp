/*
 * Builds scenario asset names and paths and turns option levels into timing values. The scenario's
 * own path depends on the stored kind and id; picture and voice paths need only a number.
 */
#include "scenario/script/AdvDefine.h"

#include "platform/text/CompositeFormat.h"

namespace nk {

void AdvDefine::SetAdvTypeId(std::string advId, int advIdType) {
  _advId = std::move(advId);
  _advIdType = advIdType;
}

void AdvDefine::SetTextSpeed(int level) {
  static constexpr std::array<float, 5> kSecondsPerCharacter{0.1f, 0.08f, 0.06f, 0.04f, 0.02f};
  if (level < 1 || level > 5) return;
  textSpeed = kSecondsPerCharacter[static_cast<std::size_t>(level - 1)];
}

std::string AdvDefine::GetAdvAssetNameToBin() const {
  // The enum value is the index, so ADV_PATH must keep AdvType's order. Main with id "001" gives
  // "merlo_sc_001".
  return std::string(ADV_PATH[static_cast<std::size_t>(_advType)]) + _advId;
}

std::string AdvDefine::GetAdvAssetPath() const { return GetAdvAssetRootPath() + "/" + GetAdvAssetNameToBin(); }

// Pads the id to four digits: 7 gives "Image/Still/st_0007".
std::string AdvDefine::GetAdvAssetPathToStill(int id) { return FormatComposite("Image/Still/st_{0,4:0000}", id); }

std::string AdvDefine::GetAdvAssetPathToBg(int id) { return FormatComposite("Image/Bg/Bg{0,4:0000}", id); }

std::string AdvDefine::GetAdvAssetPathToBustup(int id) { return FormatComposite("Image/Bustup/bu_{0,4:0000}", id); }

std::string AdvDefine::GetAdvAssetPathToVoice(int id) { return FormatComposite("Sound/Voice/vo{0,0:0000}", id); }

void AdvDefine::SetOption(int textSpeedLevel, int autoTextSpeed, int autoSerifSpeed) {
  // Integer division truncates before the cast: 25 gives 250 / 100 = 2, so 3 s.
  ADV_WAIT_TIME = static_cast<float>(autoSerifSpeed * 10 / 100 + 1);
  ADV_TEXT_TIME = textSpeedLevel + 10;
  ADV_AUTO_TEXT_TIME = autoTextSpeed + 10;
}

}  // namespace nk
