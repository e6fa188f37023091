/*
 * Checks the save file codec by itself, below the repository owner: a record becomes an object
 * stream, is encrypted with a key and IV derived from password and salt, and replaces the old file
 * through a temporary one. The tests pin the derivation, the layout and permissions of the file,
 * and what an interrupted save leaves behind. Loading has three outcomes that callers must tell
 * apart: a record, an empty result for a sound file of another record type, and an exception
 * carrying a fault for a missing or corrupt file.
 */
#include "foundation/persist/SaveDataUtil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/persist/HistoryRepository.h"
#include "foundation/persist/OptionRepository.h"
#include "foundation/persist/UserInformationRepository.h"
#include "platform/crypto/Crypto.h"
#include "tests/foundation/persist/SaveFolder.h"

namespace nk {
namespace {

const std::string kPassword = "Pw3ocBqoBvsUalwf98897";        // 21 characters
const std::string kSalt = "SaltForTheTests0123456789ab";      // 27 characters

// Gives two lower-case digits for each byte, leading zero included, so the text can be compared
// with the expected strings directly.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string s;
  for (std::uint8_t b : bytes) s += fmt::format("{:02x}", b);
  return s;
}

TEST(SaveDataUtil, KeyAndIvComeFromPbkdf2) {
  // RFC 3962's PBKDF2-HMAC-SHA1 vector with 32 output bytes, and the value for the codec's
  // 1000 iterations computed by an independent implementation.
  EXPECT_EQ(Hex(crypto::Pbkdf2HmacSha1("password", crypto::AsBytes("ATHENA.MIT.EDUraeburn"), 1200, 32)),
            "5c08eb61fdf71e4e4ec3cf6ba1f5512ba7e52ddbc5e5142f708a31e2e62b1e13");
  const std::string derived = "6e88be8bad7eae9d9e10aa061224034fed48d03fcbad968b56006784539d5214";
  // This ties the expected string to the derivation function first, so a failure further down
  // points at the way the codec uses it.
  EXPECT_EQ(Hex(crypto::Pbkdf2HmacSha1("password", crypto::AsBytes("salt"), 1000, 32)), derived);

  test::SaveFolder folder;
  SaveDataUtil util(folder.path(), "password", "salt");
  const std::string plain = "a save file's plaintext";
  const std::vector<std::uint8_t> cipher = util.Encrypt(crypto::AsBytes(plain));
  std::vector<std::uint8_t> key, iv;
  // Two digits make one byte: i = 0 reads "6e" into the key, and i = 16 reads "ed", the first byte
  // of the IV.
  for (std::size_t i = 0; i < 32; ++i) {
    const auto byte = static_cast<std::uint8_t>(std::stoi(derived.substr(2 * i, 2), nullptr, 16));
    (i < 16 ? key : iv).push_back(byte);
  }
  // The whole output has to match, so no salt, IV or marker is stored in front of the ciphertext.
  // Changing the iteration count or the split would make existing save files unreadable.
  EXPECT_EQ(cipher, crypto::Aes128CbcEncrypt(crypto::AsBytes(plain), key, iv));  // bytes 0-15 key, 16-31 IV
}

TEST(SaveDataUtil, FileIsCiphertextOfTheObjectStream) {
  test::SaveFolder folder;
  SaveDataUtil util(folder.path(), kPassword, kSalt);
  UserInformationRepository user;
  user.UserId = "user-4711";
  util.Save(user, "UserInformationRepository");
  const std::vector<std::uint8_t> cipher = folder.Read("UserInformationRepository");
  ASSERT_FALSE(cipher.empty());
  // CBC output comes in whole blocks of 16 bytes.
  EXPECT_EQ(cipher.size() % 16, 0u);
  const std::vector<std::uint8_t> plain = util.Decrypt(cipher);
  const std::vector<std::uint8_t> header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  // Must hold before the comparison, which reads as many bytes from the plaintext as the header
  // has.
  ASSERT_GT(plain.size(), header.size());
  EXPECT_TRUE(std::equal(header.begin(), header.end(), plain.begin()));
  const std::string text(plain.begin(), plain.end());
  EXPECT_NE(text.find("UserInformationRepository"), std::string::npos);
  EXPECT_LT(text.find("UserId"), text.find("textspeed"));  // members in file order
  EXPECT_EQ(text.find("AccessToken"), std::string::npos);   // memory-only fields stay out

  struct stat info {};
  ASSERT_EQ(::stat((folder / "UserInformationRepository").c_str(), &info), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // A larger record pads to whole blocks as well.
  user.rules_html = std::string(5000, 'x');
  util.Save(user, "UserInformationRepository");
  EXPECT_EQ(folder.Read("UserInformationRepository").size() % 16, 0u);
  EXPECT_EQ(util.Load<UserInformationRepository>("UserInformationRepository")->rules_html, user.rules_html);
}

TEST(SaveDataUtil, InterruptedSaveLeavesTheOldFile) {
  test::SaveFolder folder;
  SaveDataUtil util(folder.path(), kPassword, kSalt);
  HistoryRepository history;
  history.stepsCount = 100;
  util.Save(history, "historyRepository");
  const std::vector<std::uint8_t> before = folder.Read("historyRepository");

  // Throws at the last moment before the rename, after confirming that the temporary file is
  // really there.
  util.writeOptions.beforeRename = [](const std::filesystem::path& temporary) {
    EXPECT_TRUE(std::filesystem::exists(temporary));
    throw std::runtime_error("power lost");
  };
  history.stepsCount = 200;
  EXPECT_THROW(util.Save(history, "historyRepository"), std::runtime_error);
  EXPECT_EQ(folder.Read("historyRepository"), before);
  // The prefix matches the save file itself, so a count of one means the failed save removed its
  // temporary file.
  EXPECT_EQ(folder.FilesStartingWith("historyRepository").size(), 1u);  // no temporary file left
  EXPECT_EQ(util.Load<HistoryRepository>("historyRepository")->stepsCount, 100);

  // The same object must work again after a failed save, with no state left over from it.
  util.writeOptions.beforeRename = nullptr;
  util.Save(history, "historyRepository");
  EXPECT_EQ(util.Load<HistoryRepository>("historyRepository")->stepsCount, 200);
}

TEST(SaveDataUtil, LoadReportsMissingDamagedAndForeignFiles) {
  test::SaveFolder folder;
  SaveDataUtil util(folder.path(), kPassword, kSalt);
  // Returns the fault a load throws. If the load succeeds, the test is marked as failed, and the
  // value returned after that only satisfies the return type.
  auto faultOf = [&](const char* name) {
    try {
      util.Load<OptionRepository>(name);
    } catch (const SaveFileError& e) {
      return e.fault();
    }
    ADD_FAILURE() << name << " loaded";
    return SaveFileFault::Missing;
  };
  EXPECT_EQ(faultOf("OptionRepository"), SaveFileFault::Missing);

  util.Save(OptionRepository{}, "OptionRepository");
  std::vector<std::uint8_t> bytes = folder.Read("OptionRepository");
  folder.Write("Empty", {});
  // Dropping 16 bytes leaves whole blocks but loses the last one with its padding, while dropping
  // one byte breaks the block size itself. Both must count as corrupt.
  folder.Write("Truncated", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 16));
  folder.Write("NotBlocks", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1));
  // A wrong key, and a plaintext that is no object stream.
  SaveDataUtil other(folder.path(), "another-password-here", kSalt);
  // The plaintext is good but encrypted under another password, so only the key is wrong. The next
  // file is the reverse: the right key around text that is not an object stream.
  folder.Write("OtherKey", other.Encrypt(util.Decrypt(bytes)));
  folder.Write("NotAStream", util.Encrypt(crypto::AsBytes("just some text, not an object stream")));
  for (const char* name : {"Empty", "Truncated", "NotBlocks", "OtherKey", "NotAStream"}) {
    EXPECT_EQ(faultOf(name), SaveFileFault::Corrupt) << name;
  }

  LogCapture log;
  util.Save(HistoryRepository{}, "Foreign");
  // Nothing is thrown here, because the file is intact and simply holds another record; the caller
  // gets an empty result and a log line.
  EXPECT_FALSE(util.Load<OptionRepository>("Foreign").has_value());
  EXPECT_TRUE(log.Contains("faild to load file Foreign"));
  // A name that leads out of the folder is rejected as a bad argument, not reported as a missing
  // file.
  EXPECT_THROW(util.Load<OptionRepository>("../escape"), std::invalid_argument);
}

TEST(SaveDataUtil, SecretsNeverReachTheLog) {
  test::SaveFolder folder;
  LogCapture log;
  SaveDataUtil util(folder.path(), kPassword, kSalt);
  UserInformationRepository user;
  user.UserId = "id-secret-0001";
  user.Password = "pw-secret-0002";
  util.Save(user, "UserInformationRepository");
  EXPECT_EQ(util.Load<UserInformationRepository>("UserInformationRepository")->Password, "pw-secret-0002");
  // These two lines show that both operations did write to the log, so the absence checks below
  // have something to search.
  EXPECT_TRUE(log.Contains("save file : "));
  EXPECT_TRUE(log.Contains("load file : "));
  for (const std::string& secret : {kPassword, kSalt, std::string("id-secret-0001"), std::string("pw-secret-0002")}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
  }
}

}  // namespace
}  // namespace nk
