/*
 * Reads the app's settings from a JSON file and derives the data folder and the HTTP options from
 * them. Load tells a missing file, which means the defaults, from a broken one, which throws;
 * FromJson lays the keys that are present over the defaults and checks them. Read, ReadSeconds and
 * ReadBytes each skip a missing or null key. Error messages leave out the value found, since the
 * file holds keys and passwords.
 */
#include "foundation/settings/AppSettings.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace nk {
namespace {

using nlohmann::json;

constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = 1024 * kKiB;
constexpr std::int64_t kGiB = 1024 * kMiB;

template <class T>
void Read(const json& object, const char* key, T& field) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  // A value of another type makes get throw the library's exception, which FromJson turns into a
  // SettingsError.
  field = it->get<T>();
}

// A number of seconds above 0 and at most `most`.
void ReadSeconds(const json& object, const char* key, double& field, double most) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  // NAN stands for a value that is no number: an ordered comparison with it is false, so the
  // negated test below throws for it too.
  const double value = it->is_number() ? it->get<double>() : NAN;
  if (!(value > 0 && value <= most))
    throw SettingsError(fmt::format("{} must be a number of seconds above 0 and at most {}", key, most));
  field = value;
}

// A whole number of bytes from `least` to `most`, checked before any conversion.
void ReadBytes(const json& object, const char* key, std::int64_t& field, std::int64_t least, std::int64_t most) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  const double value = it->is_number() ? it->get<double>() : NAN;
  // Compared as double, so that 1e300 is refused before the cast, where it would be undefined.
  // 2048.0 passes as 2048; 2048.5 differs from its whole part and is refused.
  if (!(value >= static_cast<double>(least) && value <= static_cast<double>(most) && value == std::trunc(value)))
    throw SettingsError(fmt::format("{} must be a whole number of bytes from {} to {}", key, least, most));
  field = static_cast<std::int64_t>(value);
}

// Where a parse error stands: its line and its column in characters, both from 1. The
// parser's own text quotes what it read last, which may be a key or a password: never shown.
std::string PositionOf(std::string_view text, std::size_t bytesRead) {
  const std::size_t end = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      line += 1;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      // UTF-8 continuation bytes have the top bits 10 and are not counted, so a three-byte
      // character moves the column by one.
      column += 1;
    }
  }
  return fmt::format("line {}, column {}", line, column);
}

}  // namespace

AppSettings AppSettings::FromJson(const std::string& text) {
  json object;
  try {
    object = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SettingsError(fmt::format("not valid JSON (the reading stopped at {})", PositionOf(text, e.byte)));
  }
  if (!object.is_object()) throw SettingsError("the top level must be an object");
  AppSettings s;
  // Declared outside the try so that the catch can still name the key that was being read.
  const char* key = "";
  try {
    for (auto [name, field] : {std::pair{"api_root", &s.apiRoot},
                               {"content_host", &s.contentHost},
                               {"web_host", &s.webHost},
                               {"store_host", &s.storeHost},
                               {"application_id", &s.applicationId},
                               {"privacy_policy_url", &s.privacyPolicyUrl},
                               {"data_key", &s.dataKey},
                               {"data_iv", &s.dataIv},
                               {"save_password", &s.savePassword},
                               {"save_salt", &s.saveSalt},
                               {"data_folder", &s.dataFolder},
                               {"app_version", &s.appVersion},
                               {"ca_file", &s.caFile},
                               {"resource_folder", &s.resourceFolder},
                               {"content_folder", &s.contentFolder}}) {
      key = name;
      Read(object, name, *field);
    }
    key = "sound_output";
    // Both a missing key and "none" leave s.soundOutput at its initial value.
    std::string soundOutput = "none";
    Read(object, key, soundOutput);
    if (soundOutput == "device") {
      s.soundOutput = SoundOutput::Device;
    } else if (soundOutput != "none") {
      throw SettingsError("sound_output must be \"none\" or \"device\"");
    }
  } catch (const json::exception&) {
    // The library's text can hold the value: only the key is told.
    throw SettingsError(fmt::format("{} must be text", key));
  }
  // These readers check the type themselves, so they can stand outside the try.
  ReadSeconds(object, "connect_timeout_seconds", s.connectTimeoutSeconds, kMaxConnectTimeoutSeconds);
  ReadSeconds(object, "request_timeout_seconds", s.requestTimeoutSeconds, kMaxRequestTimeoutSeconds);
  ReadBytes(object, "max_reply_bytes", s.maxReplyBytes, kKiB, kMaxBodyBytes);
  ReadBytes(object, "max_catalog_bytes", s.maxCatalogBytes, kKiB, kMaxBodyBytes);
  ReadBytes(object, "download_min_bytes_per_second", s.downloadMinBytesPerSecond, kKiB, kGiB);
  // Checked after the reading, so it also covers a file that sets just one of the two. size()
  // counts bytes.
  if (s.dataKey.size() != 16 || s.dataIv.size() != 16)
    throw SettingsError("data_key and data_iv must be 16 characters each");
  return s;
}

AppSettings AppSettings::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  constexpr const char* kNotDefaults =
      "Settings that are present but broken are never replaced by the defaults, which would change the save-file "
      "key and the server addresses";
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  // The type is looked at before error, because status may set error for a missing file as well.
  if (status.type() == std::filesystem::file_type::not_found) return AppSettings{};
  // Needs its own test, since on Linux opening a folder as a stream can succeed.
  if (status.type() == std::filesystem::file_type::directory)
    throw SettingsError(fmt::format("The settings file {} is a folder, not a file. {}: move the folder away, or "
                                    "name another file with --settings.",
                                    name, kNotDefaults));
  std::ifstream in(file, std::ios::binary);
  if (error || !in)
    throw SettingsError(fmt::format("The settings file {} cannot be read. {}: let this user read it, or move it "
                                    "away to start on the defaults.",
                                    name, kNotDefaults));
  std::stringstream text;
  text << in.rdbuf();
  try {
    return FromJson(text.str());
  } catch (const SettingsError& e) {
    throw SettingsError(fmt::format("The settings file {} is damaged: {}. {}: mend the file, or move it away to "
                                    "start on the defaults (saves made with its keys then cannot be read).",
                                    name, e.what(), kNotDefaults));
  }
}

std::filesystem::path AppSettings::DataFolder() const {
  // The setting wins, then XDG_DATA_HOME, then HOME; an empty variable counts as unset. The last
  // resort is relative, so it depends on the working directory.
  if (!dataFolder.empty()) return dataFolder;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "nukurin";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "nukurin";
  return std::filesystem::path("nukurin-data");
}

HttpClientOptions AppSettings::HttpOptions() const {
  // Options not set here keep the defaults of HttpClientOptions; maxCatalogBytes is not among
  // those passed on.
  HttpClientOptions options;
  options.connectTimeoutSeconds = connectTimeoutSeconds;
  options.requestTimeoutSeconds = requestTimeoutSeconds;
  options.downloadMinBytesPerSecond = downloadMinBytesPerSecond;
  options.maxReplyBytes = maxReplyBytes;
  options.caFile = caFile;
  return options;
}

}  // namespace nk
