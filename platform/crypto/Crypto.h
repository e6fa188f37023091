// The cryptography the app needs, through OpenSSL: AES-128-CBC with PKCS#7 padding,
// PBKDF2 with HMAC-SHA1, SHA-256 and secure random bytes. Failures throw CryptoError.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nk::crypto {

using Bytes = std::vector<std::uint8_t>;

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// key and iv are 16 bytes each.
Bytes Aes128CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv);
// Throws CryptoError on a wrong length or bad padding (a wrong key, a damaged file).
Bytes Aes128CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv);
// The same into a string, for texts: no copy of the plain bytes.
std::string Aes128CbcDecryptToString(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                     std::span<const std::uint8_t> iv);

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length);

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> data);
std::string Sha256Hex(std::span<const std::uint8_t> data);
// The lower-case hex SHA-256 of a file's bytes, read in pieces; none when it cannot be read.
std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& file);

// Bytes from the operating system's secure random source.
Bytes RandomBytes(std::size_t count);

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace nk::crypto
