// The data-file cipher of the master tables and the scenario scripts: AES-128-CBC with
// PKCS#7 padding over the UTF-8 bytes of the text, with one key and IV from the settings
// (16 ASCII characters each). One instance per engine (Encryption::Of(engine)), set
// from the settings by the app; the packer builds its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class Encryption : public PerEngine<Encryption> {
 public:
  // The settings' default key and IV, until SetKey.
  explicit Encryption(Engine& engine);
  // Throws std::invalid_argument unless key and iv are 16 bytes each.
  Encryption(std::string_view key, std::string_view iv);

  void SetKey(std::string_view key, std::string_view iv);

  // The plain text, a leading byte-order mark dropped. Throws std::invalid_argument
  // naming "cipherText" for empty input, and crypto::CryptoError for bytes that do not
  // decrypt (a wrong key, damaged bytes). Error messages never carry the key.
  std::string DecryptStringFromBytes(std::span<const std::uint8_t> cipherText) const;
  // UTF-8 without a byte-order mark. Throws std::invalid_argument naming "plainText" for
  // empty input.
  std::vector<std::uint8_t> EncryptStringToBytes(std::string_view plainText) const;

 private:
  std::vector<std::uint8_t> key_;
  std::vector<std::uint8_t> iv_;
};

}  // namespace nk
