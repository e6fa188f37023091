/*
 * Turns settings text into limits and transport options, and pins how unusable settings are
 * refused. FromJson works on a text and Load on a path; HttpOptions then hands the timeouts and
 * the authority file to the HTTP client. Bad input from either route ends in SettingsError, whose
 * message is compared by fragments: it has to lead the reader to the fault without repeating what
 * the file holds.
 */
#include "foundation/settings/AppSettings.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace nk {
namespace {

TEST(AppSettings, NetworkSettingsReachTheTransport) {
  const AppSettings defaults;
  const HttpClientOptions plain = defaults.HttpOptions();
  EXPECT_EQ(plain.connectTimeoutSeconds, 10);
  EXPECT_EQ(plain.requestTimeoutSeconds, 30);
  EXPECT_EQ(plain.caFile, "") << "the system's authorities by default";

  const AppSettings local = AppSettings::FromJson(
      R"({"connect_timeout_seconds": 2.5, "request_timeout_seconds": 4, "ca_file": "/tmp/test-ca.pem",
          "max_reply_bytes": 65536, "max_catalog_bytes": 2048, "download_min_bytes_per_second": 1e6})");
  const HttpClientOptions options = local.HttpOptions();
  EXPECT_EQ(options.connectTimeoutSeconds, 2.5);
  EXPECT_EQ(options.requestTimeoutSeconds, 4);
  EXPECT_EQ(options.caFile, "/tmp/test-ca.pem");
  EXPECT_EQ(local.maxReplyBytes, 65536);
  EXPECT_EQ(local.maxCatalogBytes, 2048);
  // The size was written as 1e6. A number in exponent form is accepted because its value is whole,
  // while 1500.5 is refused in the next test.
  EXPECT_EQ(local.downloadMinBytesPerSecond, 1000000);
}

// What goes wrong is told by key, or by line and column; never with the value, since the
// file holds the save password and the data key.
TEST(AppSettings, EveryDurationAndSizeIsBoundedAndErrorsNeverQuoteAValue) {
  struct Case {
    const char* text;
    const char* told;
  };
  // Values sit on the wrong side of a bound (0 seconds, 301 over 300, 100 under 1024) or have the
  // wrong type. The split literal around "cret" is needed: a hex escape takes every hex digit that
  // follows, so \xA9 would swallow the c. Columns count characters: é is two bytes but one column,
  // which puts the line break after x at 40. In the next text the stray "data_iv" token ends at
  // column 41.
  const Case cases[] = {
      {R"({"connect_timeout_seconds": 0})", "connect_timeout_seconds must be a number of seconds above 0"},
      {R"({"request_timeout_seconds": -1})", "request_timeout_seconds"},
      {R"({"request_timeout_seconds": 1e308})", "at most 3600"},
      {R"({"connect_timeout_seconds": 301})", "at most 300"},
      {R"({"connect_timeout_seconds": "10"})", "connect_timeout_seconds"},
      {R"({"max_reply_bytes": 1500.5})", "max_reply_bytes must be a whole number of bytes"},
      {R"({"max_reply_bytes": 1e300})", "max_reply_bytes"},
      {R"({"max_catalog_bytes": 100})", "from 1024"},
      {R"({"max_catalog_bytes": -4096})", "max_catalog_bytes"},
      {R"({"download_min_bytes_per_second": 0})", "download_min_bytes_per_second"},
      {R"({"save_password": 12345678901234567890})", "save_password must be text"},
      {R"({"data_key": "short"})", "data_key and data_iv must be 16 characters"},
      {R"({"sound_output": "speakers"})", "sound_output"},
      {"{\n  \"app_version\": \"1.0.0\",\n  \"save_password\": \"nkS\xC3\xA9" "cret-Pass-0042x\n}", "at line 3, column 40"},
      {"{\"data_key\": \"nkDataKey2026abc\" \"data_iv\": 1}", "at line 1, column 41"},
      {"[1, 2]", "the top level must be an object"},
  };
  for (const Case& c : cases) {
    try {
      AppSettings::FromJson(c.text);
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << c.text << ": accepted";
    } catch (const SettingsError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.told), std::string::npos) << c.text << "\n" << message;
      // The whole set of values is searched for in each message, not just the value belonging to
      // the case at hand.
      for (const char* value : {"speakers", "Pass-0042", "nkDataKey2026abc", "12345678901234567890", "short", "1e308"})
        EXPECT_EQ(message.find(value), std::string::npos) << c.text << "\n" << message;
    }
  }
}

TEST(AppSettings, AFileThatIsThereButBrokenIsRefusedWithASentenceThatSaysWhatToDo) {
  const testing::TempFolder temp;
  const auto file = temp.path() / "nukurin.json";
  // Nothing has been written yet, so this is the one situation in which Load falls back to the
  // defaults. A damaged file and a folder at the same path are both refused below.
  EXPECT_EQ(AppSettings::Load(file).apiRoot, AppSettings{}.apiRoot) << "a missing file gives the defaults";

  // The third line has two spaces, ten characters of quoted key, a colon and a space, so the stray
  // brace stands at column 15, the place the message must name.
  testing::WriteFile(file, "{\n  \"save_password\": \"nkSavePassword2026xyz\",\n  \"api_root\": }\n");
  try {
    AppSettings::Load(file);
    ADD_FAILURE() << "a damaged file was accepted";
  } catch (const SettingsError& e) {
    const std::string message = e.what();
    for (const std::string& part : {file.string(), std::string("is damaged"), std::string("line 3, column 15"),
                                    std::string("never replaced by the defaults"), std::string("mend the file")})
      EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
    EXPECT_EQ(message.find("nkSavePassword2026xyz"), std::string::npos) << message;
  }
  EXPECT_TRUE(std::filesystem::exists(file)) << "left in place";

  // The folder takes over the very same path, so the file has to go first; create_directory cannot
  // replace a file.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  try {
    AppSettings::Load(file);
    ADD_FAILURE() << "a folder was accepted";
  } catch (const SettingsError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.string() + " is a folder, not a file"), std::string::npos) << message;
    // Besides the path, the message must mention the option that selects another settings file.
    EXPECT_NE(message.find("--settings"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace nk
