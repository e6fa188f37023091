#include "foundation/master/Encryption.h"

#include <stdexcept>

#include "foundation/settings/AppSettings.h"
#include "platform/crypto/Crypto.h"

namespace nk {

Encryption::Encryption(Engine& /*engine*/) {
  const AppSettings defaults;
  SetKey(defaults.dataKey, defaults.dataIv);
}

Encryption::Encryption(std::string_view key, std::string_view iv) { SetKey(key, iv); }

void Encryption::SetKey(std::string_view key, std::string_view iv) {
  if (key.size() != 16 || iv.size() != 16)
    throw std::invalid_argument("the data-file key and IV must be 16 bytes each");
  key_.assign(key.begin(), key.end());
  iv_.assign(iv.begin(), iv.end());
}

std::string Encryption::DecryptStringFromBytes(std::span<const std::uint8_t> cipherText) const {
  if (cipherText.empty()) throw std::invalid_argument("cipherText is null or empty");
  const crypto::Bytes plain = crypto::Aes128CbcDecrypt(cipherText, key_, iv_);
  std::size_t skip = 0;
  if (plain.size() >= 3 && plain[0] == 0xEF && plain[1] == 0xBB && plain[2] == 0xBF) skip = 3;
  return std::string(reinterpret_cast<const char*>(plain.data()) + skip, plain.size() - skip);
}

std::vector<std::uint8_t> Encryption::EncryptStringToBytes(std::string_view plainText) const {
  if (plainText.empty()) throw std::invalid_argument("plainText is null or empty");
  return crypto::Aes128CbcEncrypt(crypto::AsBytes(plainText), key_, iv_);
}

}  // namespace nk
