// The app's settings: one JSON file, every key optional. The defaults live here and only
// here; tests build their own AppSettings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/net/HttpClient.h"

namespace nk {

// Where sound goes: nowhere (headless runs, tests: the null device keeps the record) or
// the machine's audio output (without one the app runs silent).
enum class SoundOutput { None, Device };

// A settings file or text that cannot be used. The text names keys, lines and columns, never
// a value (the file holds the save password and the data key).
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct AppSettings {
  // The operator's API: requests go to <apiRoot>/<name>.php.
  std::string apiRoot = "http://127.0.0.1:8631/api";
  // The asset host: the catalog and the downloadable files.
  std::string contentHost = "http://127.0.0.1:8631/content";
  // The product's web site: help pages by key, the contact form (<webHost>/contact), the terms.
  std::string webHost = "http://127.0.0.1:8631/web";
  // The app's page in the store: <storeHost>/store/apps/details?id=<applicationId>&hl=ja.
  std::string storeHost = "http://127.0.0.1:8631";
  std::string applicationId = "app.nukurin";
  // The operator's privacy-policy page: the first value of the user record's policy address.
  std::string privacyPolicyUrl = "http://127.0.0.1:8631/web/privacy.html";
  // The data-file cipher of master tables and scenario scripts: 16 ASCII characters each.
  std::string dataKey = "nkDataKey2026abc";
  std::string dataIv = "nkDataIv2026defg";
  // The save files' key derivation: a 21- and a 27-character ASCII setting.
  std::string savePassword = "nkSavePassword2026xyz";
  std::string saveSalt = "nkSaveSalt2026abcdefghijklm";
  // The app's private data folder; empty means $XDG_DATA_HOME/nukurin (or ~/.local/share).
  std::string dataFolder;
  // The app's version string, sent with every request.
  std::string appVersion = "1.0.0";
  // Network time-outs in seconds, above 0 and at most the bounds below. A request ends
  // within requestTimeoutSeconds; a download within that or the time its size takes at
  // downloadMinBytesPerSecond, whichever is longer, and when no byte came for that long.
  static constexpr double kMaxConnectTimeoutSeconds = 300;
  static constexpr double kMaxRequestTimeoutSeconds = 3600;
  double connectTimeoutSeconds = 10;
  double requestTimeoutSeconds = 30;
  std::int64_t downloadMinBytesPerSecond = 16 * 1024;
  // The largest API reply body and the largest published catalog, in bytes (from 1 KiB to
  // kMaxBodyBytes): a longer one is an error.
  static constexpr std::int64_t kMaxBodyBytes = 256 * 1024 * 1024;
  std::int64_t maxReplyBytes = 4 * 1024 * 1024;
  std::int64_t maxCatalogBytes = 4 * 1024 * 1024;
  // A PEM file of the certificates the server's must chain to, in place of the system's
  // (a local server's test authority); empty: the system's.
  std::string caFile;
  // The built-in resources folder; empty means the one installed beside the binary, else
  // the build tree's.
  std::string resourceFolder;
  // The packed content (the asset catalog and its files); empty means the folder installed
  // beside the binary, else the build tree's.
  std::string contentFolder;
  // JSON "none" or "device".
  SoundOutput soundOutput = SoundOutput::None;

  // Reads a settings file; keys that are absent keep their defaults. A missing file gives
  // the defaults. One that is there but cannot be used (a folder, unreadable, not JSON, a
  // value of the wrong type or out of bounds) is a SettingsError whose text is a sentence
  // for the user: the file, the line and column or the key, and what to do.
  static AppSettings Load(const std::filesystem::path& file);
  // SettingsError names the line and column of a syntax error, else the key.
  static AppSettings FromJson(const std::string& text);

  std::filesystem::path DataFolder() const;
  // Where downloaded asset files are kept: the data folder's "AssetCache".
  std::filesystem::path AssetCacheFolder() const { return DataFolder() / "AssetCache"; }
  // The transport's time-outs, bounds and trusted authorities.
  HttpClientOptions HttpOptions() const;
};

}  // namespace nk
