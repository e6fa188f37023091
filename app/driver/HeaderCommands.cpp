// Driver commands of the home scene's parts: the user status the header shows, rewards and
// purchases counted through the status header, the drawers, the banner strip, and the
// device's battery.
#include <fmt/format.h>

#include <ostream>
#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Scene.h"
#include "platform/device/Battery.h"
#include "platform/text/IntParse.h"
#include "ui/banner/BannerScroll.h"
#include "ui/header/SetHeaderState.h"
#include "ui/widgets/MenuDrag.h"

namespace nk {
namespace {

// Searches the active scene only, not the persistent one, and gives null when it holds no T;
// callers turn that into a failure message.
template <class T>
T* FindInScene(HeadlessDriver& d) {
  return d.app().engine().scenes().active().FindObjectOfType<T>();
}

// Reads comma-separated integers into values, replacing what was there. It stops at the first part
// that is no integer, leaving the parts before it in values, so the result counts only when true
// is returned. Empty text has no parts and gives false.
bool ParseInts(const std::string& text, std::vector<int>& values) {
  values.clear();
  std::stringstream parts(text);
  std::string part;
  // getline yields no part after a final comma, so "1,2," reads as two numbers, the same as "1,2".
  while (std::getline(parts, part, ',')) {
    const auto value = ParseInt32(part);
    if (!value) return false;
    values.push_back(*value);
  }
  return !values.empty();
}

void PrintStatus(HeadlessDriver& d) {
  const UserStatusManager& s = UserStatusManager::Of(d.app().engine());
  d.out() << fmt::format("status: lv {} exp {} coin {} character {} intimacy [{}] (companion {})\n", s.lv, s.exp, s.coin,
                         s.character_id, fmt::join(s.intimacy, ", "), s.character_intimacy);
}

// KEY=VALUE words into the user status; false (reported) on a word it cannot take.
bool SetStatus(HeadlessDriver& d, const HeadlessDriver::Args& args) {
  // Words take effect one at a time, in order: when a word is refused, the ones before it stay
  // applied and the ones after it are not read.
  UserStatusManager& s = UserStatusManager::Of(d.app().engine());
  for (const std::string& word : args) {
    const std::size_t eq = word.find('=');
    // Without an '=', eq is npos and substr takes the whole word as the key. The value is then
    // empty, so ParseInts refuses it and the message names the word.
    const std::string key = word.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
    std::vector<int> numbers;
    if (!ParseInts(value, numbers)) {
      d.Fail(fmt::format("status: {} needs a number (or numbers for intimacy)", key));
      return false;
    }
    // The list key is tested first because it alone may take several numbers. The count check
    // after it lets the branches below use numbers[0], and also means an unknown key with two
    // numbers is told that it takes one.
    if (key == "intimacy") {
      s.intimacy = numbers;
    } else if (numbers.size() != 1) {
      d.Fail(fmt::format("status: {} takes one number", key));
      return false;
    } else if (key == "exp") {
      s.exp = numbers[0];
    } else if (key == "coin") {
      s.coin = numbers[0];
    } else if (key == "character") {
      s.character_id = numbers[0];
    } else {
      d.Fail(fmt::format("status: unknown key {} (exp, coin, character, intimacy)", key));
      return false;
    }
  }
  // Character ids start at 1 and the list at 0, so character=2 with intimacy=10,20,30 gives 20.
  // This runs after all words, so their order does not matter, and also when there are none. An id
  // outside the list leaves character_intimacy as it was.
  if (s.character_id >= 1 && s.character_id <= static_cast<int>(s.intimacy.size()))
    s.character_intimacy = s.intimacy[static_cast<std::size_t>(s.character_id - 1)];
  return true;
}

}  // namespace

void RegisterHeaderCommands(HeadlessDriver& driver) {
  driver.AddCommand("status",
                    "status [exp=N] [coin=N] [character=ID] [intimacy=N,N,N,N,N]: sets and prints the user status",
                    [](HeadlessDriver& d, const auto& args) {
                      // With no words SetStatus has nothing to refuse, so a bare "status" just
                      // prints.
                      if (SetStatus(d, args)) PrintStatus(d);
                    });
  driver.AddCommand("reward", "reward INTIMACY EXP COINS: counts a reward up in the scene's status header (0 skips)",
                    [](HeadlessDriver& d, const auto& args) {
                      SetHeaderState* header = FindInScene<SetHeaderState>(d);
                      if (!header) return d.Fail("reward: no status header in this scene");
                      std::vector<int> gains;
                      // Words that are no integers are dropped here and caught by the two counts
                      // below: "5 x 10" leaves two gains, and "1 2 3 x" leaves three gains but has
                      // four words.
                      for (const std::string& word : args)
                        if (const auto n = ParseInt32(word)) gains.push_back(*n);
                      if (args.size() != 3 || gains.size() != 3) return d.Fail("reward: three numbers");
                      // A negative gain is skipped like a 0. The command runs no frames itself, so
                      // whatever the header does over time needs a later step or wait.
                      if (gains[0] > 0) header->IntimacyExpUpdate(gains[0]);
                      if (gains[1] > 0) header->UserExpUpdate(gains[1]);
                      if (gains[2] > 0) header->GetCoin(gains[2]);
                    });
  driver.AddCommand("purchase", "purchase COINS: pays coins through the scene's status header",
                    [](HeadlessDriver& d, const auto& args) {
                      SetHeaderState* header = FindInScene<SetHeaderState>(d);
                      if (!header) return d.Fail("purchase: no status header in this scene");
                      // A wrong number of words becomes an empty optional, so one test below
                      // covers it, a word that is no integer and a negative price. A price of 0 is
                      // accepted.
                      const auto price = args.size() == 1 ? ParseInt32(args[0]) : std::nullopt;
                      if (!price || *price < 0) return d.Fail("purchase: the price");
                      header->UsingCoinUpdate(*price);
                    });
  driver.AddCommand("header", "header: prints the scene's status header and the user status",
                    [](HeadlessDriver& d, const auto&) {
                      SetHeaderState* header = FindInScene<SetHeaderState>(d);
                      if (!header) return d.Fail("header: no status header in this scene");
                      // Both are printed so that what the header describes can be compared with
                      // the stored status.
                      d.out() << "header: " << header->Describe() << '\n';
                      PrintStatus(d);
                    });
  driver.AddCommand("banners", "banners: prints the scene's banner strip", [](HeadlessDriver& d, const auto&) {
    BannerScroll* banners = FindInScene<BannerScroll>(d);
    if (!banners) return d.Fail("banners: no banner strip in this scene");
    d.out() << "banners: " << banners->Describe() << '\n';
    // bannerCount bounds the reads from imageId, display and url, so each of them must hold at
    // least that many entries. The star marks the banner at nowBanner.
    for (int i = 0; i < banners->bannerCount; ++i)
      d.out() << fmt::format("  {}{} {} ({} {})\n", i == banners->nowBanner ? "* " : "  ", i,
                             banners->imageId[static_cast<std::size_t>(i)], banners->display[static_cast<std::size_t>(i)],
                             banners->url[static_cast<std::size_t>(i)]);
  });
  driver.AddCommand("drawers", "drawers: prints the scene's side drawers", [](HeadlessDriver& d, const auto&) {
    const auto drawers = d.app().engine().scenes().active().FindObjectsOfType<MenuDrag>();
    if (drawers.empty()) return d.Fail("drawers: no drawer in this scene");
    for (const MenuDrag* drawer : drawers) d.out() << "drawer " << drawer->name() << ": " << drawer->Describe() << '\n';
  });
  driver.AddCommand("battery", "battery PERCENT|system: a battery level, or the machine's own",
                    [](HeadlessDriver& d, const auto& args) {
                      Battery& battery = Battery::Of(d.app().engine());
                      if (args.size() == 1 && args[0] == "system") {
                        // The port is replaced and handed over by unique_ptr, so the choice stays
                        // in force until the next battery command or another SetPort.
                        battery.SetPort(std::make_unique<PowerSupplyBattery>());
                      } else if (const auto percent = args.size() == 1 ? ParseInt32(args[0]) : std::nullopt;
                                 percent && *percent >= 0 && *percent <= 100) {
                        // The battery level is a fraction: 55 becomes 0.55, and the print below
                        // multiplies it back. The cast comes before the division because 55 / 100
                        // in integers would be 0.
                        battery.SetPort(std::make_unique<FixedBattery>(static_cast<float>(*percent) / 100));
                      } else {
                        return d.Fail("battery: a percentage from 0 to 100, or system");
                      }
                      // The level is read back through Battery, so the line shows what the new
                      // port reports rather than the word typed.
                      d.out() << fmt::format("battery: {:.0f}%\n", battery.Level() * 100);
                    });
}

}  // namespace nk
