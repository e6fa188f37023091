// The screen check over every screen and dialog the headless driver reaches, at the
// reference size and on a tall phone. The walk is screens.txt: one line a screen, its name
// and the driver commands that lead there from where the line before left the app. Known
// faults not mended yet are listed, each with its reason, in known_faults.txt.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/settings/SettingsService.h"
#include "platform/canvas/Screen.h"
#include "tests/screens/ScreenCheck.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

namespace nk {
namespace {

struct Stop {
  std::string screen;
  std::vector<std::string> commands;
  int line = 0;
};

std::string Trim(std::string s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::vector<std::string> Lines(const std::string& file) {
  std::ifstream in(std::string(NK_SOURCE_DIR) + "/tests/screens/" + file);
  EXPECT_TRUE(in) << file;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "NAME | command ; command ..." lines; # starts a comment line.
std::vector<Stop> Walk() {
  std::vector<Stop> stops;
  int number = 0;
  for (const std::string& raw : Lines("screens.txt")) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const auto bar = line.find('|');
    EXPECT_NE(bar, std::string::npos) << "screens.txt:" << number << ": NAME | COMMANDS";
    if (bar == std::string::npos) continue;
    Stop stop{Trim(line.substr(0, bar)), {}, number};
    std::string rest = line.substr(bar + 1);
    for (std::size_t at = 0; at <= rest.size();) {
      const auto semi = rest.find(" ; ", at);
      const std::string command = Trim(rest.substr(at, semi == std::string::npos ? std::string::npos : semi - at));
      if (!command.empty()) stop.commands.push_back(command);
      if (semi == std::string::npos) break;
      at = semi + 3;
    }
    stops.push_back(std::move(stop));
  }
  return stops;
}

using Fault = std::tuple<std::string, std::string, std::string>;

// "SCREEN RULE ELEMENT  # reason" lines (SCREEN * for every screen; "tall:" before SCREEN for
// a fault of the tall phone alone): the findings that are known and not mended yet at one
// size, each with whether it is the tall phone's alone.
std::map<Fault, bool> KnownFaults(bool tall) {
  std::map<Fault, bool> known;
  for (const std::string& raw : Lines("known_faults.txt")) {
    std::istringstream words(Trim(raw.substr(0, raw.find('#'))));
    std::string screen, rule, element;
    if (!(words >> screen >> rule)) continue;
    std::getline(words, element);
    const bool tallOnly = screen.starts_with("tall:");
    if (tallOnly) screen = screen.substr(5);
    if (tallOnly && !tall) continue;
    known.emplace(Fault{screen, rule, Trim(element)}, tallOnly);
  }
  return known;
}

// A port that was free a moment ago.
int FreePort() {
  testing::TestServer probe(testing::TestServer::Transport::Http);
  return probe.server().port();
}

// Walks the screens at one size; met collects the known faults found.
void CheckEveryScreen(int height, const std::map<Fault, bool>& known, std::set<Fault>& met) {
  testing::TempFolder folder;
  AppSettings settings = testing::SettingsIn(folder);
  const std::string origin = "http://127.0.0.1:" + std::to_string(FreePort());
  settings.apiRoot = origin + "/api";
  settings.contentHost = origin + "/content";
  App app(settings, std::make_shared<ManualClock>());
  Screen::Of(app.engine()).SetSize(1080, height);
  app.engine().SetFramesWaitForWorkers(true);
  std::ostringstream out;
  HeadlessDriver driver(app, out);
  app.Start();
  std::string error;
  OffscreenRenderer* renderer = driver.Renderer(&error);
  ASSERT_NE(renderer, nullptr) << error;
  ScreenCheck check(*renderer);
  std::string report;
  std::set<std::string> reported;
  for (const Stop& stop : Walk()) {
    const int errorsBefore = driver.errors();
    const std::size_t printed = out.str().size();
    bool going = true;
    for (const std::string& command : stop.commands) going = going && driver.Execute(command);
    if (driver.errors() != errorsBefore || !going) {
      ADD_FAILURE() << "screens.txt:" << stop.line << ": " << stop.screen << " not reached:\n" << out.str().substr(printed);
      return;
    }
    // Settled: what the commands started has half a second to finish moving.
    driver.StepSeconds(0.5);
    for (const ScreenFinding& f : check.Check(app.engine())) {
      const std::string rule(ScreenRuleName(f.rule));
      const auto key = std::make_tuple(stop.screen, rule, f.element);
      const auto anywhere = std::make_tuple(std::string("*"), rule, f.element);
      if (known.contains(key) || known.contains(anywhere)) {
        met.insert(known.contains(key) ? key : anywhere);
        continue;
      }
      // Rows of a list repeat their names: one line for each fault.
      if (reported.insert(Describe(stop.screen, f)).second) report += Describe(stop.screen, f) + "\n";
    }
  }
  if (!report.empty()) ADD_FAILURE() << "at 1080 x " << height << ":\n" << report;
}

// One size a test, so the two run side by side. A listed fault no longer found fails the
// reference size's test, or the tall phone's for a fault of the tall phone alone.
void CheckEveryScreen(int height) {
  const bool tall = height != Screen::kDefaultHeight;
  const auto known = KnownFaults(tall);
  std::set<Fault> met;
  CheckEveryScreen(height, known, met);
  if (::testing::Test::HasFailure()) return;
  for (const auto& [k, tallOnly] : known)
    if (tallOnly == tall) EXPECT_TRUE(met.contains(k)) << "known_faults.txt lists " << std::get<0>(k) << " " << std::get<1>(k) << " "
                                 << std::get<2>(k) << ", which the check no longer finds at 1080 x " << height
                                 << ": take it off the list";
}

TEST(EveryScreen, KeepsTheRulesAtTheReferenceSize) { CheckEveryScreen(Screen::kDefaultHeight); }

TEST(EveryScreen, KeepsTheRulesOnATallPhone) { CheckEveryScreen(2400); }

}  // namespace
}  // namespace nk
