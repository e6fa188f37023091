#include "foundation/settings/AppSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace nk {
namespace {

template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return;
  field = it->get<T>();
}

}  // namespace

AppSettings AppSettings::FromJson(const std::string& text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("settings: not valid JSON: ") + e.what());
  }
  if (!json.is_object()) throw std::runtime_error("settings: the top level must be an object");
  AppSettings s;
  try {
    Read(json, "api_root", s.apiRoot);
    Read(json, "content_host", s.contentHost);
    Read(json, "web_host", s.webHost);
    Read(json, "store_host", s.storeHost);
    Read(json, "application_id", s.applicationId);
    Read(json, "privacy_policy_url", s.privacyPolicyUrl);
    Read(json, "data_key", s.dataKey);
    Read(json, "data_iv", s.dataIv);
    Read(json, "save_password", s.savePassword);
    Read(json, "save_salt", s.saveSalt);
    Read(json, "data_folder", s.dataFolder);
    Read(json, "app_version", s.appVersion);
    Read(json, "connect_timeout_seconds", s.connectTimeoutSeconds);
    Read(json, "request_timeout_seconds", s.requestTimeoutSeconds);
    Read(json, "ca_file", s.caFile);
    Read(json, "resource_folder", s.resourceFolder);
    Read(json, "content_folder", s.contentFolder);
    std::string soundOutput = "none";
    Read(json, "sound_output", soundOutput);
    if (soundOutput == "device") {
      s.soundOutput = SoundOutput::Device;
    } else if (soundOutput != "none") {
      throw std::runtime_error("settings: sound_output must be \"none\" or \"device\"");
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("settings: a value has the wrong type: ") + e.what());
  }
  if (s.dataKey.size() != 16 || s.dataIv.size() != 16)
    throw std::runtime_error("settings: data_key and data_iv must be 16 characters each");
  if (!(s.connectTimeoutSeconds > 0) || !(s.requestTimeoutSeconds > 0))
    throw std::runtime_error("settings: connect_timeout_seconds and request_timeout_seconds must be positive");
  return s;
}

AppSettings AppSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (!std::filesystem::exists(file)) return AppSettings{};
    throw std::runtime_error("settings: cannot read " + file.string());
  }
  std::stringstream text;
  text << in.rdbuf();
  return FromJson(text.str());
}

std::filesystem::path AppSettings::DataFolder() const {
  if (!dataFolder.empty()) return dataFolder;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "nukurin";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "nukurin";
  return std::filesystem::path("nukurin-data");
}

HttpClientOptions AppSettings::HttpOptions() const {
  HttpClientOptions options;
  options.connectTimeoutSeconds = connectTimeoutSeconds;
  options.requestTimeoutSeconds = requestTimeoutSeconds;
  options.caFile = caFile;
  return options;
}

}  // namespace nk
