// The save files' codec: a repository's saved fields as a binary object stream (MS-NRBF),
// encrypted whole with AES-128-CBC (PKCS#7) under a key and IV derived by PBKDF2-HMAC-SHA1
// (1000 iterations, 32 bytes: key, then IV) from the password and salt settings. The file
// holds the ciphertext and nothing else. Saving replaces a file atomically (temporary file,
// flush, rename) with mode 0600. The password, the salt and the key never reach the log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/persist/SaveFileError.h"
#include "foundation/persist/SavedFieldReader.h"
#include "foundation/persist/SavedFieldWriter.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/nrbf/Value.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class SaveDataUtil : public PerEngine<SaveDataUtil> {
 public:
  static constexpr int kIterations = 1000;

  // From the settings of the engine's SettingsService: the data folder, password and salt.
  explicit SaveDataUtil(Engine& engine);
  SaveDataUtil(std::filesystem::path savePath, std::string password, std::string salt);

  const std::filesystem::path& SavePath() const { return savePath_; }
  std::filesystem::path PathOf(std::string_view name) const;

  // Serialises the saved fields of data, encrypts them and replaces the file `name`.
  // Write errors throw FileWriteError (a std::system_error); the old file then stays as it was.
  template <class T>
  void Save(const T& data, std::string_view name) {
    SavedFieldWriter writer(T::kClassName);
    T::VisitSaved(data, writer);
    SaveObject(writer.object(), name);
  }

  // The record in the file `name`, its memory-only fields as in `initial`. Nothing when the
  // file holds another record type (logged "faild to load file "). Throws SaveFileError
  // (Missing, or Corrupt when it does not decrypt or decode) and std::system_error for
  // other read errors.
  template <class T>
  std::optional<T> Load(std::string_view name, T initial = T{}) {
    const nrbf::ObjectPtr root = LoadObject(name);
    if (root->className != T::kClassName) {
      Log::Error("faild to load file {}", name);
      return std::nullopt;
    }
    SavedFieldReader reader(*root);
    T::VisitSaved(initial, reader);
    return initial;
  }

  // Deletes the file when it exists.
  void RemoveFile(std::string_view name);

  std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain);
  // Throws crypto::CryptoError on bytes that do not decrypt.
  std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipher);

  // Options of every save; tests set beforeRename to stand for an interrupted save.
  AtomicWriteOptions writeOptions;

 private:
  void SaveObject(const nrbf::Object& object, std::string_view name);
  nrbf::ObjectPtr LoadObject(std::string_view name);
  void DeriveKey();

  std::filesystem::path savePath_;
  std::string password_;
  std::string salt_;
  // Derived on first use.
  std::vector<std::uint8_t> key_;
  std::vector<std::uint8_t> iv_;
};

}  // namespace nk
