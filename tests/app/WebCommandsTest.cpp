/*
 * Feeds web commands as script text to a headless driver and checks what it prints and the exit
 * code it returns. The pages come from a local test server, whose address and CA file go into the
 * app's settings before the app is built. Since one run yields one output string, the expectations
 * search it for fragments and do not check the order of the steps.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestServer.h"

namespace nk {
namespace {

using testing::TestServer;

// Starts the app itself, so callers pass one not yet started; exitCode is written unconditionally
// and must not be null.
std::string RunScript(App& app, const std::string& script, int* exitCode) {
  std::ostringstream out;
  HeadlessDriver driver(app, out);
  app.Start();
  std::istringstream in(script);
  *exitCode = driver.Run(in);
  return out.str();
}

TEST(WebCommands, AViewOverTheSceneOpensTheOperatorsPagesAndHandsOtherLinksToTheBrowser) {
  TestServer peer;
  peer.WriteContent("help/index.html", R"(<html><head><title>ヘルプ</title></head><body>
<p><a href="bath.html">お風呂タイマー</a></p><p><a href="https://www.example.org/">外部サイト</a></p></body></html>)");
  peer.WriteContent("help/bath.html", "<html><head><title>お風呂タイマー</title></head><body><p>使い方</p></body></html>");
  testing::TempFolder folder;
  AppSettings settings = testing::SettingsIn(folder);
  // The operator's hosts are the view's allowed hosts: here the local server's.
  settings.apiRoot = peer.server().ApiRoot();
  settings.caFile = peer.certificates().caFile.string();
  App app(settings, std::make_shared<ManualClock>());
  // Starts at -1 so that the 1 expected below can only come from the driver's run.
  int exitCode = -1;
  const std::string index = peer.ContentUrl("help/index.html");
  // The outside link is tapped first: the bath link tapped next is on the index page, so the view
  // must still show that page.
  const std::string text = RunScript(app,
                                     "wait 1\nweb open " + index +
                                         "\nweb links\nweb tap 外部サイト\nweb tap お風呂タイマー\nweb back\n"
                                         "web open https://elsewhere.example.com/\nweb close\nweb\n",
                                     &exitCode);
  EXPECT_NE(text.find("web: shown " + index + " \"ヘルプ\""), std::string::npos) << text;
  EXPECT_NE(text.find("  link \"お風呂タイマー\"\n  link \"外部サイト\""), std::string::npos) << text;
  EXPECT_NE(text.find("Open URL: https://www.example.org/"), std::string::npos) << text;
  EXPECT_NE(text.find("web: shown " + peer.ContentUrl("help/bath.html") + " \"お風呂タイマー\""), std::string::npos) << text;
  EXPECT_NE(text.find("web: empty"), std::string::npos) << "another host's page is not shown: " << text;
  EXPECT_NE(text.find("web: closed"), std::string::npos) << text;
  // The last "web" finds no view, so the run ends with one error.
  EXPECT_NE(text.find("no web view is open"), std::string::npos) << text;
  EXPECT_EQ(exitCode, 1) << text;
}

}  // namespace
}  // namespace nk
