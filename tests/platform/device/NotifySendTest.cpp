/*
 * Runs NotifySend against a small shell script that records its arguments, and against a path that
 * does not exist. The script is a separate process, so the test polls for a marker file before it
 * reads the record.
 */
#include "platform/device/NotifySend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace nk {
namespace {

std::string ReadWhenWritten(const std::filesystem::path& file, double timeoutSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (std::chrono::steady_clock::now() < end) {
    // The marker is touched after the argument file is complete; waiting for that file itself
    // could read it half written.
    if (std::filesystem::exists(file.string() + ".done")) return testing::ReadFileText(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ADD_FAILURE() << "the program did not run within " << timeoutSeconds << " s";
  return {};
}

TEST(NotifySend, PassesTheTitleAndTheTextAsArgumentsOfTheirOwn) {
  testing::TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  const std::filesystem::path out = folder / "args.txt";
  const std::filesystem::path program = folder / "fake-notify-send";
  {
    // The inner scope closes the stream, so the whole script is on disk before it is started.
    std::ofstream script(program);
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" << out.string() << "'\ntouch '"
           << out.string() << ".done'\n";
  }
  chmod(program.c_str(), 0700);
  // Text that a shell would expand, split or take as an option.
  const std::string text = "-u critical $(touch " + (folder / "pwned").string() + ") ; お風呂 \"*\"";
  ASSERT_TRUE(NotifySend(program.string()).Show("ぬくりん", text));
  // The "--" ends the options, so a text that starts with "-u" is still taken as text.
  EXPECT_EQ(ReadWhenWritten(out, 10), "[--app-name=nukurin]\n[--]\n[ぬくりん]\n[" + text + "]\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(NotifySend, AProgramThatCannotStartIsReported) {
  EXPECT_FALSE(NotifySend("/nonexistent/notify-send").Show("t", "x"));
}

}  // namespace
}  // namespace nk
