// Driver words of the story command for the scene's story player, as the debug players use
// it: "story play ID" plays the story ID (its first file, no follow-on files) through the
// scene's AdvPlayManager, outside the story lists; "story player" prints what it does.
#include <fmt/format.h>

#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "scenario/lists/AdvPlayManager.h"
#include "scenario/script/AdvDefine.h"

namespace nk {

void RegisterStoryPlayCommands(HeadlessDriver& driver) {
  AddStorySubcommand(driver, "play", "story play ID: plays the story ID through the scene's story player",
                     [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                       AdvPlayManager* player = AdvPlayManager::InScene(d.app().engine());
                       if (!player) return d.Fail("story play: no story player in this scene");
                       if (args.size() != 1) return d.Fail("story play: give a story id (11001)");
                       if (player->IsPlayAdv()) return d.Fail("story play: a story is playing");
                       player->StartTask(
                           [](AdvPlayManager& p, std::string story) -> Task<void> {
                             co_await p.AdvPlay(story, 0, 0, false);
                           }(*player, args[0]),
                           "debug story");
                       d.out() << "story play: " << args[0] << "\n";
                     });
  AddStorySubcommand(driver, "player", "story player: what the scene's story player does",
                     [](HeadlessDriver& d, const HeadlessDriver::Args&) {
                       AdvPlayManager* player = AdvPlayManager::InScene(d.app().engine());
                       if (!player) return d.Fail("story player: no story player in this scene");
                       d.out() << fmt::format("story player: {} (story {})\n", player->Describe(),
                                              AdvDefine::Of(d.app().engine()).GetAdvId());
                     });
}

}  // namespace nk
