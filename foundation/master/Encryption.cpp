/*
 * Turns text into AES-128-CBC bytes and back with the key and IV held in the instance. Both
 * constructors go through SetKey, so a finished instance has 16 bytes of each, and a later SetKey
 * changes what the following calls use.
 */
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
  // Both sizes are checked before either member is assigned, so a rejected pair leaves the former
  // key and IV in use.
  if (key.size() != 16 || iv.size() != 16)
    throw std::invalid_argument("the data-file key and IV must be 16 bytes each");
  key_.assign(key.begin(), key.end());
  iv_.assign(iv.begin(), iv.end());
}

std::string Encryption::DecryptStringFromBytes(std::span<const std::uint8_t> cipherText) const {
  if (cipherText.empty()) throw std::invalid_argument("cipherText is null or empty");
  std::string plain = crypto::Aes128CbcDecryptToString(cipherText, key_, iv_);
  // These three bytes are the UTF-8 byte-order mark; left in, they would stick to the first field
  // of the text.
  if (plain.starts_with("\xEF\xBB\xBF")) plain.erase(0, 3);
  return plain;
}

std::vector<std::uint8_t> Encryption::EncryptStringToBytes(std::string_view plainText) const {
  if (plainText.empty()) throw std::invalid_argument("plainText is null or empty");
  return crypto::Aes128CbcEncrypt(crypto::AsBytes(plainText), key_, iv_);
}

}  // namespace nk
