/*
 * Encrypts strings to bytes and back under a 16-byte key and IV, and checks what is refused. Bad
 * arguments raise invalid_argument, while bytes that cannot be decrypted raise CryptoError.
 */
#include "foundation/master/Encryption.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/crypto/Crypto.h"

namespace nk {
namespace {

const Encryption& Cipher() {
  // Built on the first call and then shared by the tests, which see it only as const.
  static const Encryption cipher("0123456789abcdef", "fedcba9876543210");
  return cipher;
}

TEST(Encryption, RoundTripsUtf8Text) {
  const std::string text = "key,value\r\nhello,こんにちは、\"世界\"\r\n";
  const auto bytes = Cipher().EncryptStringToBytes(text);
  // Output comes in whole 16-byte blocks, whatever the length of the text.
  EXPECT_EQ(bytes.size() % 16, 0u);
  EXPECT_EQ(Cipher().DecryptStringFromBytes(bytes), text);
}

TEST(Encryption, DropsALeadingByteOrderMark) {
  // The last escape ends before the k, which is no hex digit, so exactly three mark bytes precede
  // the text.
  const auto bytes = Cipher().EncryptStringToBytes("\xEF\xBB\xBFkey,value\n");
  EXPECT_EQ(Cipher().DecryptStringFromBytes(bytes), "key,value\n");
}

TEST(Encryption, RejectsEmptyInputNamingTheArgument) {
  try {
    (void)Cipher().DecryptStringFromBytes({});
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("cipherText"), std::string::npos);
  }
  try {
    (void)Cipher().EncryptStringToBytes("");
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("plainText"), std::string::npos);
  }
}

TEST(Encryption, AWrongKeyOrDamagedBytesRaiseWithoutTheKey) {
  const auto bytes = Cipher().EncryptStringToBytes("some table text");
  // Only the last character differs. Searching the message for the 15 shared ones would find
  // either key.
  const Encryption other("0123456789abcdeX", "fedcba9876543210");
  try {
    (void)other.DecryptStringFromBytes(bytes);
    FAIL() << "no error";
  } catch (const crypto::CryptoError& e) {
    EXPECT_EQ(std::string(e.what()).find("0123456789abcde"), std::string::npos);
  }
  auto damaged = bytes;
  // One byte less leaves an incomplete final block.
  damaged.pop_back();
  EXPECT_THROW((void)Cipher().DecryptStringFromBytes(damaged), crypto::CryptoError);
}

TEST(Encryption, KeyAndIvMustBeSixteenBytes) {
  EXPECT_THROW(Encryption("short", "fedcba9876543210"), std::invalid_argument);
  // This IV has 17 characters, so one too many is refused just as too few are.
  EXPECT_THROW(Encryption("0123456789abcdef", "fedcba98765432100"), std::invalid_argument);
}

}  // namespace
}  // namespace nk
