// Driver commands of the home screen: the tutorial progress of the user record, and what the
// home screen shows and says (the companion, its talking, the badges, the weather button,
// the alarm icon, the tutorial).
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "characters/CharaCommunication.h"
#include "foundation/common/LoadIndicator.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Scene.h"
#include "platform/text/IntParse.h"
#include "platform/text/Utf16.h"
#include "scenario/stage/AdvMsgText.h"
#include "scenario/stage/AdvNameText.h"
#include "scenario/talk/AdvTalkManager.h"
#include "title_home/home/BadgeController.h"
#include "title_home/home/HomeWeatherIcon.h"
#include "title_home/home/Home_Tutorial.h"

namespace nk {
namespace {

template <class T>
T* FindInScene(HeadlessDriver& d) {
  return d.app().engine().scenes().active().FindObjectOfType<T>();
}

void Progress(HeadlessDriver& d, const HeadlessDriver::Args& args) {
  UserInformationRepository* user = RepositoryManager::UserOf(d.app().engine());
  if (!user) return d.Fail("progress: no user record in this scene");
  if (!args.empty()) {
    const auto value = ParseInt32(args[0]);
    if (!value || *value < 0 || *value > 5) return d.Fail("progress: a tutorial progress of 0 to 5");
    user->progress = static_cast<TutorialProgress>(*value);
  }
  d.out() << fmt::format("progress: {}\n", static_cast<int>(user->progress));
}

void PrintHome(HeadlessDriver& d) {
  Scene& scene = d.app().engine().scenes().active();
  const UserStatusManager& status = UserStatusManager::Of(d.app().engine());
  d.out() << fmt::format("home: companion {} clothes {} background {} intimacy {} last visit {}\n", status.character_id,
                         status.character_clothes, status.character_background, status.character_intimacy,
                         status.last_status_get);
  if (auto* talk = FindInScene<CharaCommunication>(d)) d.out() << "home talk: " << talk->Describe() << '\n';
  if (auto* badges = FindInScene<BadgeController>(d)) d.out() << "home badges: " << badges->Describe() << '\n';
  if (auto* weather = FindInScene<HomeWeatherIcon>(d)) {
    const GameObject* icon = weather->weatherIcon ? &weather->weatherIcon->gameObject() : nullptr;
    d.out() << fmt::format("home weather: code {} high {} low {} icon {}\n", status.weather_weather,
                           weather->highestTempatureText ? weather->highestTempatureText->text() : "-",
                           weather->lowestTempatureText ? weather->lowestTempatureText->text() : "-",
                           icon && icon->activeSelf() ? "shown" : "hidden");
  }
  if (GameObject* alarm = scene.Find("AlarmIcon", Inactive::Include))
    d.out() << "home alarm icon: " << (alarm->activeSelf() ? "shown" : "hidden") << '\n';
  if (auto* tutorial = FindInScene<Home_Tutorial>(d)) d.out() << "home tutorial: " << tutorial->Describe() << '\n';
  d.out() << fmt::format("home missions: {} standard, {} daily\n", status.totalMissionData.size(),
                         status.dailyMissionData.size());
}

// The page the talk box shows once it is typed out, and its speaker; empty while none is.
std::string ReadPage(HeadlessDriver& d, std::string& name) {
  AdvTalkManager* box = FindInScene<AdvTalkManager>(d);
  if (!box || !box->advInstant) return {};
  AdvInstant& instant = *box->advInstant;
  AdvMsgText* text = instant.msgText();
  if (!text || text->length() == 0 || text->shownLength() < text->length()) return {};
  name.clear();
  if (AdvNameText* plate = instant.nameText(); plate && instant._nameWindow && instant._nameWindow->activeInHierarchy())
    name = plate->GetText();
  std::string page = Utf16ToUtf8(text->GetText());
  for (std::size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at)) page.replace(at, 1, " / ");
  return page;
}

// Runs the home screen for up to SECONDS as a reader would: every page printed once it is
// typed out, then turned; it stops early when the scene changes. last is the page printed
// last, also by an earlier run, so a page still on show is not printed again.
void Pages(HeadlessDriver& d, const HeadlessDriver::Args& args, std::string& last) {
  double seconds = 30;
  if (!args.empty()) {
    const auto value = ParseInt32(args[0]);
    if (!value || *value <= 0) return d.Fail("home pages: a number of seconds");
    seconds = *value;
  }
  Engine& engine = d.app().engine();
  const std::string scene = engine.scenes().active().name();
  // The pages turn only while this command reads them.
  struct NoAutoAfter {
    Engine& engine;
    ~NoAutoAfter() {
      if (UserInformationRepository* user = RepositoryManager::UserOf(engine)) user->talkAuto = false;
    }
  } noAutoAfter{engine};
  const int frames = static_cast<int>(seconds / HeadlessDriver::kFrameSeconds);
  // Frames run much faster than a server answers: while a request runs (a tap's intimacy,
  // the tutorial's progress) the frames do not count and the server is given the time, up
  // to a watchdog of real time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30) +
                        std::chrono::duration<double>(seconds);
  for (int frame = 0; frame < frames; ++frame) {
    const LoadIndicator* indicator = LoadIndicator::InScene(engine);
    if (indicator && indicator->showCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      --frame;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (engine.scenes().active().name() != scene) {
      d.out() << fmt::format("home pages: the scene changed to {}\n", engine.scenes().active().name());
      return;
    }
    std::string name;
    const std::string page = ReadPage(d, name);
    if (!page.empty() && page != last) d.out() << "  " << (name.empty() ? "" : name + ": ") << page << '\n';
    if (!page.empty()) last = page;
    if (UserInformationRepository* user = RepositoryManager::UserOf(engine)) user->talkAuto = true;
    d.StepFrames(1);
  }
}

}  // namespace

void RegisterHomeCommands(HeadlessDriver& driver) {
  auto lastPage = std::make_shared<std::string>();
  driver.AddCommand("progress", "progress [N]: sets (0 to 5) and prints the user record's tutorial progress",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) { Progress(d, args); });
  driver.AddCommand("home",
                    "home [pages [SECONDS]]: prints what the home screen shows and says; pages reads its talks "
                    "for a while, each page printed and turned once typed out",
                    [lastPage](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      if (!args.empty() && args[0] == "pages")
                        return Pages(d, HeadlessDriver::Args(args.begin() + 1, args.end()), *lastPage);
                      PrintHome(d);
                    });
}

}  // namespace nk
