// Driver commands of the story player: "story stage" shows the stage demo (two companions
// over the festival street, with a caption); "story file NAME [CHOICE...]" plays a story
// file from its start to its end, turning each page as a reader's tap would and taking the
// given choices (1 to 5, the first when none is left), and prints what the story shows and
// plays; "story open NAME" starts one and leaves it to "story wait", "story tap",
// "story choose N", "story read [CHOICE...]" (on to the end), "story menu", "story log" and
// "story skip", for screenshots; "story attach" hands those words the story that the
// scene's own player plays.
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Utf16.h"
#include "scenario/player/AdvStageLayout.h"
#include "scenario/script/AdvDefine.h"
#include "ui/kit/SceneKit.h"

namespace nk {
namespace {

// The stage demo: the festival street at night, ひより and 澪 side by side, a caption.
constexpr const char* kStageDemo =
    "[fadeinbgm storage=MERLO_M01][image storage=bg_0006][fadein time=500]"
    "[modelcreate layer=1 storage=01010201][modelposset layer=1 pos=1][modelfadein layer=1 time=300]"
    "[modelcreate layer=2 storage=02010201][modelposset layer=2 pos=3][modelfadein layer=2 time=600]"
    "[telopfadein displaytime=2000 message=夏祭りの夜]"
    "[name txt=ひより][playvoice layer=1 storage=vo_01_1014]"
    "みて、ちょうちんがずらっと並んでる！[r]帰りに、いっしょに銭湯に寄っていこうね。[p]"
    "[telopfadeout]"
    "[name txt=澪][playvoice layer=2 storage=vo_02_1013]よろしくね。[p]";

// A snapshot by value of what the player shows after a frame. Two of them are compared to find
// what changed, so it holds no references into the scene, which may be gone by then. A bgId of -1
// means that no picture was found.
struct StoryView {
  std::string phase;
  std::string file;
  std::string name;
  std::u16string message;
  bool waitIcon = false;
  std::vector<std::string> choices;
  std::set<std::string> sounds;
  int bgId = -1;
  std::string caption;
  bool operator==(const StoryView&) const = default;
};

// The state that the separate story commands share, one per engine: "story open" fills it, and
// "tap", "choose" and "read" go on from it.
struct StoryWatcher : PerEngine<StoryWatcher> {
  explicit StoryWatcher(Engine& /*engine*/) {}
  struct Extra {
    std::string usage;
    HeadlessDriver::Command command;
  };
  std::map<std::string, Extra, std::less<>> extras;
  // Follows the player without owning it and becomes null when it is destroyed, so it has to be
  // tested again after each frame that runs.
  Ref<AdvScene> scene;
  Ref<GameObject> canvas;
  // Set by the onEnd callback of a stage the driver opened. An attached story gets no such
  // callback; its end shows as scene becoming null.
  bool ended = false;
  // The story is the scene's own (story attach): its player removes it when it ends.
  bool attached = false;
  // The latest snapshot. It is blanked when a story is opened or attached, so that everything then
  // on show is printed as new.
  StoryView last;
};


StoryView Look(Engine& engine, AdvScene& scene) {
  StoryView view;
  view.phase = scene.PhaseName();
  view.file = scene.currentFile();
  // The speaker's name counts only while its window is visible, so a text left in a hidden window
  // is not taken for the current speaker.
  if (scene._nameWindow && scene._nameWindow->activeInHierarchy() && scene._nameText) view.name = scene._nameText->GetText();
  if (scene._msgText) view.message = scene._msgText->GetText();
  view.waitIcon = scene._waitIcon && scene._waitIcon->gameObject().activeInHierarchy();
  // Only visible buttons are collected, in their order, which gives the numbers printed beside the
  // choices.
  for (const Ref<AdvSelectButton>& button : scene._selBtn)
    if (button && button->gameObject().activeInHierarchy()) view.choices.push_back(button->text());
  view.sounds = PlayingSoundNames(engine);
  // Only the background at index 0 is looked at. Without a manager, layer or controller, bgId
  // stays -1.
  if (AdvBGManager* bg = scene.backgrounds())
    if (AdvBG* layer = bg->GetBgByMngIdx(0); layer && layer->controller()) view.bgId = layer->controller()->currentId();
  if (scene._advTelop && scene._advTelop->shown() && scene._advTelop->telopText) view.caption = scene._advTelop->telopText->text();
  return view;
}

std::string Quoted(std::u16string_view text) {
  std::string out;
  for (char c : Utf16ToUtf8(text)) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return "\"" + out + "\"";
}

// Takes a new snapshot and prints one line with what has appeared since the last. A text, picture
// or sound that goes away is not mentioned, and no line is printed for a frame without news.
void PrintChanges(HeadlessDriver& d, StoryWatcher& w) {
  AdvScene* scene = w.scene.get();
  if (!scene) return;
  Engine& engine = d.app().engine();
  const StoryView now = Look(engine, *scene);
  const StoryView& before = w.last;
  std::vector<std::string> what;
  if (now.file != before.file) what.push_back("file " + now.file);
  if (now.phase != before.phase) what.push_back(now.phase);
  if (now.bgId != before.bgId && now.bgId >= 0) what.push_back(fmt::format("picture {}", now.bgId));
  for (const std::string& sound : now.sounds)
    if (!before.sounds.count(sound)) what.push_back(sound + " starts");
  if (now.caption != before.caption && !now.caption.empty()) what.push_back("caption \"" + now.caption + "\"");
  if (now.message != before.message && !now.message.empty())
    what.push_back(fmt::format("page {}{}", now.name.empty() ? "" : now.name + ": ", Quoted(now.message)));
  if (now.choices != before.choices && !now.choices.empty()) {
    std::string list;
    for (std::size_t i = 0; i < now.choices.size(); ++i) list += fmt::format("{}{}) {}", i ? ", " : "", i + 1, now.choices[i]);
    what.push_back("choices " + list);
  }
  // Reported only as the icon appears, not for each frame in which it stays.
  if (now.waitIcon && !before.waitIcon) what.push_back("waits for a tap");
  if (!what.empty()) {
    std::string line;
    for (const std::string& part : what) line += (line.empty() ? "" : "; ") + part;
    d.out() << fmt::format("  {:8.3f}s {}\n", engine.time().time, line);
  }
  // Stored even when nothing was printed: the run loops decide from this snapshot whether to tap,
  // choose or stop, so it must match the latest frame.
  w.last = now;
}

AdvScene* OpenedStory(HeadlessDriver& d) {
  AdvScene* scene = StoryWatcher::Of(d.app().engine()).scene.get();
  if (!scene) d.Fail("story: no story is open (story open NAME, story file NAME or story stage)");
  return scene;
}

// A fresh stage over the active scene, on a canvas of its own in front of the screens.
AdvScene& OpenStage(HeadlessDriver& d) {
  Engine& engine = d.app().engine();
  StoryWatcher& w = StoryWatcher::Of(engine);
  // Only one stage of the driver's exists at a time: the canvas of the previous one goes, and its
  // player with it.
  if (GameObject* old = w.canvas.get()) old->Destroy();
  RectTransform& canvas = kit::CreateCanvas(engine.scenes().active(), "AdvCanvas", 40);
  AdvScene& scene = AdvStageLayout::Create(canvas);
  w.canvas = &canvas.gameObject();
  w.scene = &scene;
  w.ended = false;
  w.attached = false;
  w.last = {};
  // The reference stays good after this function returns because w is the engine's own watcher,
  // not a local copy.
  scene.onEnd = [&w] { w.ended = true; };
  AdvDefine& define = AdvDefine::Of(engine);
  if (define.heroinLastName.empty()) define.SetLastName("春野");
  if (define.heroinFirstName.empty()) define.SetFirstName("ゆい");
  return scene;
}

// The story's source (scriptText, or the id in AdvDefine) must be set before this, as OnStart is
// given nothing. The task moves only as frames run.
void Start(HeadlessDriver& d, AdvScene& scene, const std::string& label) {
  d.out() << fmt::format("story {}\n", label);
  scene.StartTask(scene.OnStart(), "story");
}

// Runs frames until the story waits for a tap or a choice, or has ended, or seconds pass.
void RunUntilWait(HeadlessDriver& d, double seconds) {
  StoryWatcher& w = StoryWatcher::Of(d.app().engine());
  // Adding 0.5 rounds to the nearest frame: a quotient of 1199.9999 gives 1200 instead of being
  // cut to 1199.
  const int frames = static_cast<int>(seconds / HeadlessDriver::kFrameSeconds + 0.5);
  for (int i = 0; i < frames && !w.ended; ++i) {
    d.StepFrames(1);
    PrintChanges(d, w);
    // The frame just run may have destroyed the player. Its caller tells from the null reference
    // whether that was an end or a loss.
    if (!w.scene) return;
    // A page waits for the reader only in this phase and with auto mode off. In auto mode the
    // story turns its own pages, so the frames go on.
    const bool page = w.last.waitIcon && w.last.phase == "AdvProc" && !AdvDefine::Of(d.app().engine())._isAuto;
    if (page || (!w.last.choices.empty() && w.last.phase == "AdvSelect")) return;
  }
  // Also reached when the time is up, in which case nothing is printed.
  if (w.ended) d.out() << fmt::format("  {:8.3f}s the story ended\n", d.app().engine().time().time);
}

bool Choose(HeadlessDriver& d, AdvScene& scene, int number) {
  // Choices count from 1, so choice 3 is index 2. For 0 the index would wrap to a huge value,
  // which is why number is tested before the index is used.
  const std::size_t i = static_cast<std::size_t>(number - 1);
  AdvSelectButton* button = number >= 1 && i < scene._selBtn.size() ? scene._selBtn[i].get() : nullptr;
  // The buttons exist even when no choice is offered, so one that is hidden counts as not shown.
  if (!button || !button->gameObject().activeInHierarchy()) {
    d.Fail(fmt::format("story: no choice {} is shown", number));
    return false;
  }
  d.out() << fmt::format("  chooses {}) {}\n", number, button->text());
  button->Click();
  return true;
}

// The choices given from args[first] on (1 to 5 each); false, with the failure said, for
// another word.
bool Choices(HeadlessDriver& d, const HeadlessDriver::Args& args, std::size_t first, std::deque<int>& choices) {
  for (std::size_t i = first; i < args.size(); ++i) {
    double n = 0;
    if (!ParseNumber(args[i], n)) {
      d.Fail("story: a choice is a number from 1 to 5");
      return false;
    }
    // Only that it is a number is checked here; Choose later tests it against the buttons actually
    // on show.
    choices.push_back(static_cast<int>(n));
  }
  return true;
}

// Alternates between running to the next wait and answering it, with a choice or a tap, until the
// story ends, its player goes or limit is used up. A choice that is not on show stops it with the
// failure Choose reported.
void PlayToEnd(HeadlessDriver& d, std::deque<int> choices, double limit) {
  StoryWatcher& w = StoryWatcher::Of(d.app().engine());
  Engine& engine = d.app().engine();
  // Counted in engine time, so the limit does not depend on how fast the machine runs the frames.
  const double until = engine.time().time + limit;
  while (!w.ended && w.scene && engine.time().time < until) {
    // Each run gets only the time that is left, so many short waits together cannot exceed the
    // limit.
    RunUntilWait(d, until - engine.time().time);
    if (w.ended || !w.scene) break;
    if (!w.last.choices.empty()) {
      // Given choices are used up in order, and then the first is taken: with "2 3" and four
      // questions the answers are 2, 3, 1, 1.
      const int number = choices.empty() ? 1 : choices.front();
      if (!choices.empty()) choices.pop_front();
      if (!Choose(d, *w.scene, number)) return;
      // The click needs a frame to take effect and the snapshot a refresh. Otherwise the next turn
      // could see the same choices and answer them twice.
      d.StepFrames(1);
      PrintChanges(d, w);
      continue;
    }
    if (w.last.waitIcon) {
      w.scene->BtnForwardOnClick();
      d.StepFrames(1);
      PrintChanges(d, w);
    }
  }
  // For an attached story a vanished player is the normal end. For a stage the driver opened, it
  // means that the scene below was replaced while the story played.
  if (!w.scene && w.attached) {
    d.out() << fmt::format("  {:8.3f}s the story ended\n", engine.time().time);
    return;
  }
  if (!w.scene) return d.Fail("story: the stage went with its scene (wait for the scene to show first)");
  if (!w.ended) d.Fail(fmt::format("story: still playing after {} s", limit));
}

}  // namespace

// Adds a word to "story" from elsewhere; adding the same word again replaces it. Its command
// receives the words after its own name.
void AddStorySubcommand(HeadlessDriver& driver, std::string word, std::string usage, HeadlessDriver::Command command) {
  StoryWatcher::Of(driver.app().engine()).extras[std::move(word)] = {std::move(usage), std::move(command)};
}

void RegisterStoryCommands(HeadlessDriver& driver) {
  driver.AddCommand(
      "story",
      "story stage [SECONDS] | story file NAME [CHOICE...] | story open NAME | story wait [SECONDS] | story tap | "
      "story choose N | story read [CHOICE...] | story menu | story log | story skip | story end | story attach: the "
      "story player over the scene (attach: the one the scene itself plays; read: on to its end)",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.empty()) return d.Fail("story: give stage, file, open, wait, tap, choose, menu, log, skip or end");
        const std::string& what = args[0];
        double seconds = 0;
        if (what == "stage") {
          AdvScene& scene = OpenStage(d);
          // The script must be in place before Start, as the player's task takes it from there.
          scene.scriptText = kStageDemo;
          Start(d, scene, "stage (demo)");
          // Without a readable number the demo runs for at most 20 seconds, and it stops sooner at
          // its first page that waits.
          RunUntilWait(d, args.size() > 1 && ParseNumber(args[1], seconds) ? seconds : 20);
          return;
        }
        if (what == "file" || what == "open") {
          if (args.size() < 2) return d.Fail("story: give a file name (merlo_sc_100101)");
          AdvScene& scene = OpenStage(d);
          std::string id = args[1];
          // The name may be given with or without the file prefix; it is cut off here so that both
          // forms reach the player as the same id.
          if (id.rfind(AdvScene::kFilePrefix, 0) == 0) id = id.substr(std::string_view(AdvScene::kFilePrefix).size());
          AdvDefine::Of(d.app().engine()).SetAdvTypeId(id, 0);
          Start(d, scene, what + " " + args[1]);
          // "open" stops at the first wait and leaves the story there, while "file" goes on to
          // answer the waits itself.
          if (what == "open") return RunUntilWait(d, 20);
          std::deque<int> choices;
          // Choices start at index 2, after "file" and the name.
          if (!Choices(d, args, 2, choices)) return;
          PlayToEnd(d, std::move(choices), 300);
          return;
        }
        if (what == "attach") {
          // The story the scene's own player plays (the tutorial's, a memory menu's): the
          // words below then act on it as on one the driver opened.
          AdvScene* playing = d.app().engine().scenes().active().FindObjectOfType<AdvScene>();
          if (!playing || !playing->isAdvPlay) return d.Fail("story attach: no story plays in this scene");
          // Only the player is taken over. No onEnd is hooked up, which is why attached has to be
          // set for the end to be recognised.
          StoryWatcher& w = StoryWatcher::Of(d.app().engine());
          w.scene = playing;
          w.ended = false;
          w.attached = true;
          w.last = {};
          d.out() << fmt::format("story attach: {}\n", playing->currentFile());
          return RunUntilWait(d, 20);
        }
        StoryWatcher& watcher = StoryWatcher::Of(d.app().engine());
        // Added words are looked up after stage, file, open and attach but before the rest. They
        // need no open story and would take precedence over a word below of the same name.
        if (const auto extra = watcher.extras.find(what); extra != watcher.extras.end())
          return extra->second.command(d, HeadlessDriver::Args(args.begin() + 1, args.end()));
        // All words from here on act on a story that is already open or attached.
        AdvScene* scene = OpenedStory(d);
        if (!scene) return;
        StoryWatcher& w = StoryWatcher::Of(d.app().engine());
        if (what == "wait") return RunUntilWait(d, args.size() > 1 && ParseNumber(args[1], seconds) ? seconds : 20);
        if (what == "tap") {
          // The snapshot still shows the old wait at this point; RunUntilWait runs a frame and
          // renews it before testing, so it does not stop on the page just tapped.
          scene->BtnForwardOnClick();
          return RunUntilWait(d, 20);
        }
        if (what == "read") {
          std::deque<int> choices;
          if (Choices(d, args, 1, choices)) PlayToEnd(d, std::move(choices), 600);
          return;
        }
        if (what == "choose") {
          // The variable seconds only serves as room for the parsed choice number here.
          if (args.size() < 2 || !ParseNumber(args[1], seconds)) return d.Fail("story choose: give a number 1 to 5");
          if (Choose(d, *scene, static_cast<int>(seconds))) RunUntilWait(d, 20);
          return;
        }
        if (what == "menu") {
          if (scene->buttons) scene->buttons->OnMenuButton();
          // Gives the slide half a second of engine time to move before its state is read.
          d.StepSeconds(0.5);
          d.out() << fmt::format("story menu: {}\n", scene->menuSlide && scene->menuSlide->SlideState() ? "open" : "closed");
          return;
        }
        if (what == "log") {
          if (scene->buttons) scene->buttons->OnLogOpenButton();
          d.StepSeconds(0.5);
          d.out() << fmt::format("story log: {} entries\n", scene->_logWindow ? scene->_logWindow->size() : 0);
          return;
        }
        if (what == "skip") {
          scene->BtnSkipOnClick();
          return RunUntilWait(d, 20);
        }
        if (what == "end") {
          if (GameObject* canvas = w.canvas.get()) canvas->Destroy();
          // Cleared at once, so later words report that no story is open. The frame after it gives
          // the destruction time to be carried out before the message.
          w.scene = nullptr;
          d.StepFrames(1);
          d.out() << "story end: the stage is gone\n";
          return;
        }
        d.Fail("story: unknown '" + what + "'");
      });
}

}  // namespace nk
