/*
 * Checks AES-128-CBC, PBKDF2 with HMAC-SHA1, SHA-256 and random bytes by round trip, against fixed
 * outputs and by the error thrown for bad input. Hex turns byte results into text, so they compare
 * with published digits and print readably on a mismatch.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

namespace nk::crypto {
namespace {

std::string Hex(const Bytes& b) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (auto c : b) {
    // High half first: 0x2b gives "2b".
    s += kHex[c >> 4];
    s += kHex[c & 15];
  }
  return s;
}

TEST(Crypto, AesRoundTripPadsToWholeBlocks) {
  const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 1000u}) {
    Bytes plain(n, 'x');
    Bytes cipher = Aes128CbcEncrypt(plain, AsBytes(key), AsBytes(iv));
    // Padding adds 1 to 16 bytes, so input that already fills its blocks grows by one more: 0
    // gives 16, 15 gives 16, 16 gives 32.
    EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
    EXPECT_EQ(Aes128CbcDecrypt(cipher, AsBytes(key), AsBytes(iv)), plain) << n;
  }
}

TEST(Crypto, AesKnownAnswer) {
  // NIST SP 800-38A F.2.1, first block (no padding: compare the first 16 bytes).
  Bytes key{0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
  Bytes iv{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  Bytes plain{0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96, 0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
  Bytes cipher = Aes128CbcEncrypt(plain, key, iv);
  EXPECT_EQ(Hex(Bytes(cipher.begin(), cipher.begin() + 16)), "7649abac8119b246cee98e9b12e9197d");
}

TEST(Crypto, AesRejectsDamagedInput) {
  const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
  Bytes cipher = Aes128CbcEncrypt(AsBytes("hello"), AsBytes(key), AsBytes(iv));
  // "hello" pads to one 16-byte block; cutting a byte leaves 15, which is no whole number of
  // blocks.
  EXPECT_THROW(Aes128CbcDecrypt(Bytes(cipher.begin(), cipher.end() - 1), AsBytes(key), AsBytes(iv)), CryptoError);
  EXPECT_THROW(Aes128CbcDecrypt({}, AsBytes(key), AsBytes(iv)), CryptoError);
  // CBC carries no check of the key, so a wrong one shows only as padding that does not fit. Some
  // wrong keys would fit by chance, which is why this one is fixed.
  EXPECT_THROW(Aes128CbcDecrypt(cipher, AsBytes("wrong-key-123456"), AsBytes(iv)), CryptoError);
  EXPECT_THROW(Aes128CbcEncrypt(AsBytes("x"), AsBytes("short"), AsBytes(iv)), CryptoError);
}

TEST(Crypto, Pbkdf2MatchesPublishedVectors) {
  // RFC 6070.
  EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", AsBytes("salt"), 1, 20)), "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6");
  EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", AsBytes("salt"), 4096, 20)), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");
  // 25 bytes need more than one 20-byte SHA-1 output, so this covers joining a second block and
  // cutting it to 5 bytes.
  EXPECT_EQ(Hex(Pbkdf2HmacSha1("passwordPASSWORDpassword", AsBytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"), 4096, 25)),
            "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
}

TEST(Crypto, Sha256AndRandom) {
  EXPECT_EQ(Sha256Hex(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(RandomBytes(32).size(), 32u);
  EXPECT_NE(RandomBytes(16), RandomBytes(16));
}

}  // namespace
}  // namespace nk::crypto
