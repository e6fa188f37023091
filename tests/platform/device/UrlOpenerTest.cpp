/*
 * Checks which strings count as web addresses, how an address is shortened for the log, and how it
 * is handed on. An engine's UrlOpener starts with a recorder that keeps the addresses; SetPort
 * replaces it, for instance with a SystemUrlOpener that starts an outside program. The last test
 * uses a script as that program and waits for its output file.
 */
#include "platform/device/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace nk {
namespace {

TEST(UrlOpener, OnlyWebAddressesPassForAddresses) {
  struct Case {
    const char* url;
    bool ok;
  };
  // A passing address has a lower-case http or https scheme, a host that is not empty, and no
  // space or line break. Text with a leading dash fails, so a program cannot take it for an
  // option.
  const Case cases[] = {
      {"https://www.example.test/contact?app_id=a%20b", true},
      {"http://127.0.0.1:8631/store/apps/details?id=x&hl=ja", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"-https://x.test", false},
      {"javascript:alert(1)", false},
      {"https://x.test/a b", false},
      {"https://x.test/\n", false},
      {"HTTPS://x.test", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.ok) << c.url;
}

TEST(UrlOpener, TheLogShowsAnAddressWithoutItsQueryOrFragment) {
  EXPECT_EQ(LoggedAddress("https://x.test/contact?app_id=100001"), "https://x.test/contact?…");
  EXPECT_EQ(LoggedAddress("https://x.test/page#me"), "https://x.test/page#…");
  EXPECT_EQ(LoggedAddress("https://x.test/page"), "https://x.test/page");
  Engine engine;
  LogCapture log;
  UrlOpener::Of(engine).Open("https://x.test/contact?app_id=100001");
  EXPECT_TRUE(log.Contains("Open URL: https://x.test/contact?…"));
  // The query stays out of the log, while the recorder still gets the address in full.
  EXPECT_FALSE(log.Contains("100001"));
  EXPECT_EQ(UrlOpener::Of(engine).recorder()->opened().back(), "https://x.test/contact?app_id=100001");
}

TEST(UrlOpener, AnEngineRecordsUntilTheFrontEndInstallsAnotherOpener) {
  Engine engine;
  UrlOpener& opener = UrlOpener::Of(engine);
  ASSERT_NE(opener.recorder(), nullptr);
  EXPECT_TRUE(opener.Open("https://a.test/"));
  EXPECT_EQ(opener.recorder()->opened(), (std::vector<std::string>{"https://a.test/"}));
  opener.SetPort(std::make_unique<SystemUrlOpener>("/nonexistent/opener"));
  EXPECT_EQ(opener.recorder(), nullptr);
}

// The system opener runs the program with the address as its one argument: a stand-in
// program writes what it was given into a file.
TEST(UrlOpener, TheSystemOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
  testing::TempFolder folder;
  const auto& dir = folder.path();
  const auto program = dir / "opener.sh";
  const auto out = dir / "args.txt";
  const auto trap = dir / "trap";
  {
    // The script writes under a .tmp name and then renames, so the output file appears complete
    // and the loop below need only check that it exists. It prints the argument count, a bar and
    // the first argument.
    std::ofstream script(program);
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string()
           << ".tmp' '" << out.string() << "'\n";
  }
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  // A shell would run the $( ) part and create the trap file. ${IFS} takes the place of a space,
  // which the address check would refuse.
  const std::string url = "https://x.test/a?b=1&c=$(touch${IFS}" + trap.string() + ");d=`id`|'x'";
  SystemUrlOpener opener(program.string());
  ASSERT_TRUE(opener.Open(url));
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // an outside process: real time, bounded
  EXPECT_EQ(testing::ReadFileText(out), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(trap)) << "nothing in the address was run";

  LogCapture log;
  EXPECT_FALSE(opener.Open("--version"));
  EXPECT_TRUE(log.Contains("not a web address"));
  EXPECT_FALSE(SystemUrlOpener("/nonexistent/opener").Open("https://x.test/"));
}

}  // namespace
}  // namespace nk
