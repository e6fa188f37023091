/*
 * Wraps OpenSSL's EVP functions and turns their failure codes into CryptoError. Encryption and
 * both forms of decryption share one template, RunCipher, which differs only by its output type
 * and direction flag. The hashes produce a 32-byte digest that Hex turns into text. Contexts sit
 * in unique_ptr, so a throw halfway still frees them.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <memory>
#include <vector>

namespace nk::crypto {
namespace {

// High half of each byte first: 0x3a gives "3a", and 32 bytes give 64 characters.
std::string Hex(const std::array<std::uint8_t, 32>& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : digest) {
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  return hex;
}

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Out is Bytes or std::string: the result is written in place, without a copy.
template <class Out>
Out RunCipher(std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
              std::span<const std::uint8_t> iv, int encrypt) {
  if (key.size() != 16 || iv.size() != 16) throw CryptoError("AES-128-CBC needs a 16-byte key and IV");
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1)
    throw CryptoError("cannot set up AES-128-CBC");
  // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough room in either
  // direction.
  Out out(input.size() + 16, 0);
  auto* buffer = reinterpret_cast<unsigned char*>(out.data());
  int written = 0, last = 0;
  // EVP_CipherUpdate takes the length as an int, so a larger size would not survive the cast
  // below.
  if (input.size() > static_cast<std::size_t>(INT32_MAX)) throw CryptoError("input too large");
  if (EVP_CipherUpdate(ctx.get(), buffer, &written, input.data(), static_cast<int>(input.size())) != 1)
    throw CryptoError("AES-128-CBC failed");
  // Encrypting, this writes the padded last block; decrypting, it checks the padding and strips
  // it.
  if (EVP_CipherFinal_ex(ctx.get(), buffer + written, &last) != 1)
    throw CryptoError(encrypt ? "AES-128-CBC failed" : "bad padding: wrong key or damaged data");
  // 20 plain bytes get a 36-byte buffer, of which 16 + 16 are written, leaving 32; decrypting
  // those writes 16 + 4.
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

Bytes Aes128CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv) {
  return RunCipher<Bytes>(plain, key, iv, 1);
}

Bytes Aes128CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv) {
  // Padding makes even an empty text one full block, so empty input cannot be valid cipher text.
  if (cipher.empty() || cipher.size() % 16 != 0) throw CryptoError("cipher text is not a whole number of blocks");
  return RunCipher<Bytes>(cipher, key, iv, 0);
}

std::string Aes128CbcDecryptToString(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                     std::span<const std::uint8_t> iv) {
  if (cipher.empty() || cipher.size() % 16 != 0) throw CryptoError("cipher text is not a whole number of blocks");
  return RunCipher<std::string>(cipher, key, iv, 0);
}

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
  Bytes out(length);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha1(), static_cast<int>(length), out.data()) != 1)
    throw CryptoError("PBKDF2 failed");
  return out;
}

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 32> digest{};
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 || size != 32)
    throw CryptoError("SHA-256 failed");
  return digest;
}

std::string Sha256Hex(std::span<const std::uint8_t> data) { return Hex(Sha256(data)); }

// An unreadable file gives none while an OpenSSL failure throws, so a caller can tell the two
// apart.
std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) throw CryptoError("SHA-256 failed");
  std::vector<char> buffer(64 * 1024);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually falls short and fails the stream, yet its bytes still count: 100 KB is
    // hashed as 64 KB, then 36 KB.
    const std::streamsize got = in.gcount();
    if (got > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got)) != 1)
      throw CryptoError("SHA-256 failed");
  }
  // Only a real read error matters here; the fail and end bits are how the loop normally ends.
  if (in.bad()) return std::nullopt;
  std::array<std::uint8_t, 32> digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context.get(), digest.data(), &size) != 1 || size != 32) throw CryptoError("SHA-256 failed");
  return Hex(digest);
}

Bytes RandomBytes(std::size_t count) {
  Bytes out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) throw CryptoError("no secure random source");
  return out;
}

}  // namespace nk::crypto
