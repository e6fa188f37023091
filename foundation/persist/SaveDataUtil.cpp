/*
 * Carries a record between memory and its encrypted file. Saving runs from object to byte stream
 * to ciphertext to an atomic replacement of the file; loading runs the same steps backwards. Both
 * directions share a key and IV that are derived once per instance. Loading sorts failures into a
 * missing file, unusable content and other read errors, and callers rely on that difference to
 * decide whether defaults may take the file's place.
 */
#include "foundation/persist/SaveDataUtil.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/crypto/Crypto.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace nk {

SaveDataUtil::SaveDataUtil(Engine& engine)
    : SaveDataUtil(SettingsService::Of(engine).settings.DataFolder(),
                   SettingsService::Of(engine).settings.savePassword,
                   SettingsService::Of(engine).settings.saveSalt) {}

SaveDataUtil::SaveDataUtil(std::filesystem::path savePath, std::string password, std::string salt)
    : savePath_(std::move(savePath)), password_(std::move(password)), salt_(std::move(salt)) {}

std::filesystem::path SaveDataUtil::PathOf(std::string_view name) const {
  // Names are the repositories' constants; a separator would leave the data folder.
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") {
    throw std::invalid_argument("not a save file name");
  }
  return savePath_ / std::string(name);
}

void SaveDataUtil::DeriveKey() {
  // An empty key means not derived yet. The password and salt are set only in the constructor, so
  // the derived pair stays valid for the object's life and the iterations are paid for once.
  if (!key_.empty()) return;
  const crypto::Bytes derived = crypto::Pbkdf2HmacSha1(password_, crypto::AsBytes(salt_), kIterations, 32);
  // Of the 32 derived bytes, 0 to 15 become the key and 16 to 31 the IV.
  key_.assign(derived.begin(), derived.begin() + 16);
  iv_.assign(derived.begin() + 16, derived.end());
}

std::vector<std::uint8_t> SaveDataUtil::Encrypt(std::span<const std::uint8_t> plain) {
  DeriveKey();
  return crypto::Aes128CbcEncrypt(plain, key_, iv_);
}

std::vector<std::uint8_t> SaveDataUtil::Decrypt(std::span<const std::uint8_t> cipher) {
  DeriveKey();
  return crypto::Aes128CbcDecrypt(cipher, key_, iv_);
}

void SaveDataUtil::SaveObject(const nrbf::Object& object, std::string_view name) {
  const std::filesystem::path path = PathOf(name);
  // Encoding and encrypting finish before the disk is touched, so a failure in either leaves the
  // old file alone.
  const std::vector<std::uint8_t> cipher = Encrypt(nrbf::WriteStream(object));
  Log::Info("save file : {}", path.string());
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(savePath_, error);
  if (error) throw FileWriteError(error, "cannot make the data folder " + savePath_.string());
  WriteFileAtomically(path, cipher, writeOptions);
}

nrbf::ObjectPtr SaveDataUtil::LoadObject(std::string_view name) {
  const std::filesystem::path path = PathOf(name);
  Log::Info("load file : {}", path.string());
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Taken before the lookup below, which may overwrite errno.
    const int error = errno;
    std::error_code ec;
    // Missing is reported only when the lookup itself succeeded and found nothing. If the lookup
    // fails, the system error is thrown instead, so the manager does not write defaults over a
    // file that may exist.
    if (!std::filesystem::exists(path, ec) && !ec) {
      throw SaveFileError(SaveFileFault::Missing, "Could not find file \"" + path.string() + "\"");
    }
    throw std::system_error(error, std::generic_category(), "cannot read " + path.string());
  }
  std::vector<std::uint8_t> cipher;
  char block[4096];
  // The last read usually comes up short and fails, yet still delivers bytes, hence the gcount
  // test: 10000 bytes arrive as 4096, 4096 and 1808, and the next read brings 0 and ends the loop.
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    cipher.insert(cipher.end(), block, block + in.gcount());
  }
  if (in.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
  std::vector<std::uint8_t> plain;
  try {
    plain = Decrypt(cipher);
  } catch (const crypto::CryptoError&) {
    throw SaveFileError(SaveFileFault::Corrupt, path.string() + " does not decrypt");
  }
  try {
    return nrbf::ReadStream(plain);
  } catch (const nrbf::FormatError& e) {
    throw SaveFileError(SaveFileFault::Corrupt, path.string() + " does not decode: " + e.what());
  }
}

void SaveDataUtil::RemoveFile(std::string_view name) {
  std::error_code ec;
  // Removing a file that does not exist sets no error, so the call may be repeated.
  std::filesystem::remove(PathOf(name), ec);
  if (ec) throw std::system_error(ec, "cannot remove " + PathOf(name).string());
}

}  // namespace nk
