// The catalog addresses of the downloaded master tables and the built-in text table's
// file. The content packer writes the same addresses.
#pragma once

namespace nk::MasterTableAddresses {

inline constexpr const char* kHomeVoiceText = "Master/HomeVoiceText";
inline constexpr const char* kMasterWeather = "Master/MasterWeather";
inline constexpr const char* kScenarioMaster = "Master/ScenarioMaster";
inline constexpr const char* kUserExpTable = "Master/UserExpTable";
inline constexpr const char* kIntimacyTable = "Master/CharaIntimacyTable";
inline constexpr const char* kDivinationMaster = "Master/DivinationMaster";
inline constexpr const char* kCharMaster = "Master/CharMaster";
inline constexpr const char* kShopMaster = "Master/ShopMaster";
inline constexpr const char* kShopRelease = "Master/ShopReleaseTable";
inline constexpr const char* kHolidayMaster = "Master/HolidayMaster";
inline constexpr const char* kVoiceMaster = "Master/VoiceMaster";
inline constexpr const char* kDailyMission = "Master/DailyMission";
inline constexpr const char* kStandardMission = "Master/StandardMission";
inline constexpr const char* kBannerTable = "Master/BannerTable";

// The text table ships with the app, under the built-in resources folder; a download may
// bring a newer one at its catalog address.
inline constexpr const char* kTextTableResource = "master/TableText.bytes";
inline constexpr const char* kTextTable = "Master/TableText";

}  // namespace nk::MasterTableAddresses
