/*
 * Runs a script against the app with no window: each line is echoed with its secrets masked, split
 * into words and handed to the command registered under its first word. The constructor takes over
 * the log output and fills the command table; the destructor gives the log back. Commands move the
 * app on by stepping frames of fixed length, and screen captures asked for in a frame are answered
 * right after it. Failures are counted rather than thrown, and the count decides the exit status.
 */
#include "app/driver/HeadlessDriver.h"

#include <fmt/format.h>

#include <charconv>
#include <istream>
#include <ostream>

#include "app/App.h"
#include "app/driver/SecretWords.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/ScreenCapture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/OffscreenRenderer.h"

namespace nk {

// One pass with two flags: quoted keeps blanks in the word, and inWord tells an empty word from
// none, so "" yields an empty argument. Quotes may sit inside a word: a"b c"d becomes ab cd. A
// quote left open runs to the end of the line.
std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
      continue;
    }
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has unspecified content, so it is cleared before the next word starts.
      word.clear();
      inWord = false;
      continue;
    }
    if (quoted && c == '\\' && i + 1 < line.size()) {
      const char next = line[i + 1];
      // 0 means no known escape: the backslash is then added as it stands and the next character
      // is read normally. A known pair is consumed whole, so \\n gives a backslash and an n, not a
      // line break.
      const char escaped = next == 'n' ? '\n' : next == 't' ? '\t' : next == '"' || next == '\\' ? next : 0;
      if (escaped) {
        word += escaped;
        ++i;
        continue;
      }
    }
    word += c;
    inWord = true;
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

// from_chars ignores the locale and takes no leading blank or plus sign. The end check refuses
// "10ms", but value may already hold 10 by then, so callers must not use it after false.
bool ParseNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

HeadlessDriver::HeadlessDriver(App& app, std::ostream& out) : app_(app), out_(out) {
  // The sink captures this, so the driver must stay in place while it is installed. logLevel_ is
  // read for each line, so a changed level applies at once; lines below it are dropped, not passed
  // to the previous sink.
  previousSink_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    if (level >= logLevel_) out_ << "log [" << LogLevelName(level) << "] " << text << '\n';
  });
  app.engine().SetFramesWaitForWorkers(true);
  RegisterBuiltins();
  RegisterSpineCommands(*this);
  RegisterInputCommands(*this);
  RegisterSoundCommands(*this);
  RegisterDeviceCommands(*this);
  RegisterDialogCommands(*this);
  RegisterHttpCommands(*this);
  RegisterRenderCommands(*this);
  RegisterWaitCommands(*this);
  RegisterAssetCommands(*this);
  RegisterWebCommands(*this);
  RegisterModelCommands(*this);
  RegisterShareCommands(*this);
  RegisterCameraCommands(*this);
  RegisterHeaderCommands(*this);
  RegisterTalkCommands(*this);
  RegisterStoryCommands(*this);
  RegisterStoryPlayCommands(*this);
  RegisterHomeCommands(*this);
  RegisterAlarmCommands(*this);
  RegisterSleepCommands(*this);
  RegisterBathCommands(*this);
}

// Without this the log would go on calling a sink that points to a destroyed driver.
HeadlessDriver::~HeadlessDriver() { Log::SetSink(std::move(previousSink_)); }

// A name registered twice keeps the later usage and command.
void HeadlessDriver::AddCommand(std::string name, std::string usage, Command command) {
  commands_[std::move(name)] = Entry{std::move(usage), std::move(command)};
}

// Every failure makes Run return 1, even when the script goes on. ended_ is never reset; Execute
// reads it once the command has returned.
void HeadlessDriver::Fail(std::string_view message, AfterFailure after) {
  ++errors_;
  out_ << "error: " << message << '\n';
  if (after == AfterFailure::EndScript) {
    ended_ = true;
    out_ << "error: the script ends here\n";
  }
}

bool HeadlessDriver::Execute(std::string_view line) {
  auto words = SplitCommandLine(line);
  if (words.empty() || words[0].starts_with('#')) return true;
  auto it = commands_.find(words[0]);
  if (it == commands_.end()) {
    Fail(fmt::format("unknown command '{}' (try 'help')", words[0]));
    return true;
  }
  // quit sits in the table so that help lists it, but it is handled here and its own command never
  // runs.
  if (words[0] == "quit") return false;
  Args args(words.begin() + 1, words.end());
  it->second.command(*this, args);
  // Checked after the command, since the command itself may have ended the script or stepped the
  // app to its end.
  return !ended_ && !app_.engine().quitRequested();
}

// Must be called before the line is executed: the masking depends on the field that has the focus
// now, which is the one a type command is about to fill.
std::string HeadlessDriver::Echo(std::string_view line) {
  // Text typed into a password field is not printed, as the field itself does not show it.
  const std::vector<std::string> words = SplitCommandLine(line);
  if (!words.empty() && words.front() == "type")
    if (const InputField* field = InputField::Focused(app_.engine()); field && field->privacy != InputPrivacy::Shown)
      return MaskTypedText(line);
  return MaskSecretWords(line);
}

int HeadlessDriver::Run(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the line feed, so a script with Windows line ends would otherwise leave
    // a carriage return on its last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && !line.starts_with('#')) out_ << "> " << Echo(line) << '\n';
    if (!Execute(line)) break;
  }
  out_.flush();
  return errors_ == 0 ? 0 : 1;
}

// Quitting is tested before each frame, so a long wait stops where the app ends. Captures are
// answered inside the loop so that each shows its own frame, not the last one.
void HeadlessDriver::StepFrames(int frames) {
  for (int i = 0; i < frames && !app_.engine().quitRequested(); ++i) {
    app_.engine().Step(kFrameSeconds);
    AnswerScreenCaptures();
  }
}

OffscreenRenderer* HeadlessDriver::Renderer(std::string* error) {
  // A failed creation leaves renderer_ null, so the next call tries again. The driver keeps
  // ownership of the returned pointer.
  if (!renderer_) renderer_ = OffscreenRenderer::Create(RenderBackend::Software, error);
  return renderer_.get();
}

void HeadlessDriver::AnswerScreenCaptures() {
  ScreenCapture& capture = ScreenCapture::Of(app_.engine());
  // Leaving here keeps a run that captures nothing from creating a renderer.
  if (!capture.HasPending()) return;
  std::string error;
  OffscreenRenderer* renderer = Renderer(&error);
  if (!renderer) {
    // This is logged, not passed to Fail, so a missing renderer does not change the exit status.
    Log::Error("The screen cannot be captured: {}", error);
    capture.Refuse();
    return;
  }
  capture.AnswerPending([&] { return renderer->Capture(app_.engine()); });
}

void HeadlessDriver::StepSeconds(double seconds) {
  // Rounds to the nearest frame: 0.5 s gives 30 frames and 0.005 s gives none. A plain cast would
  // lose a frame whenever the division lands just under a whole number.
  StepFrames(static_cast<int>(seconds / kFrameSeconds + 0.5));
}

void HeadlessDriver::PrintTree(const GameObject* root) {
  // A std::function because the lambda calls itself for the children, one level deeper each time.
  std::function<void(const GameObject&, int)> print = [&](const GameObject& o, int depth) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += o.name();
    // Only the object's own flag is shown: a child under an inactive parent is not marked unless
    // it is switched off itself.
    if (!o.activeSelf()) line += " (inactive)";
    for (const auto& c : o.components()) {
      line += " [" + c->TypeName();
      if (!c->enabled()) line += " disabled";
      if (auto d = c->Describe(); !d.empty()) line += " " + d;
      line += "]";
    }
    out_ << line << '\n';
    for (GameObject* child : o.Children())
      if (!child->destroyed()) print(*child, depth + 1);
  };
  if (root) {
    print(*root, 0);
    return;
  }
  auto& scenes = app_.engine().scenes();
  // Roots start at depth 1 so that they are indented under their scene's line.
  for (Scene* scene : {&scenes.active(), &scenes.persistent()}) {
    out_ << "scene \"" << scene->name() << "\"\n";
    for (GameObject* r : scene->Roots())
      if (!r->destroyed()) print(*r, 1);
  }
}

void HeadlessDriver::RegisterBuiltins() {
  AddCommand("help", "help: lists the commands", [](HeadlessDriver& d, const Args&) {
    // The table is read when help runs, so commands added later are listed too, in the order of
    // their names.
    for (const auto& [name, entry] : d.commands_) d.out_ << "  " << entry.usage << '\n';
  });
  AddCommand("quit", "quit: ends the run", [](HeadlessDriver&, const Args&) {});
  AddCommand("echo", "echo TEXT...: prints the text", [](HeadlessDriver& d, const Args& args) {
    std::string text;
    for (const auto& a : args) text += (text.empty() ? "" : " ") + a;
    d.out_ << text << '\n';
  });
  AddCommand("step", "step [N]: runs N frames of 1/60 s (default 1)", [](HeadlessDriver& d, const Args& args) {
    double n = 1;
    // A fraction is accepted and cut off below: 2.7 runs 2 frames.
    if (!args.empty() && (!ParseNumber(args[0], n) || n < 0)) return d.Fail("step: N must be a number of frames");
    d.StepFrames(static_cast<int>(n));
  });
  AddCommand("wait", "wait SECONDS: runs frames of 1/60 s for that long", [](HeadlessDriver& d, const Args& args) {
    double s = 0;
    if (args.empty() || !ParseNumber(args[0], s) || s < 0) return d.Fail("wait: SECONDS must be a number");
    d.StepSeconds(s);
  });
  AddCommand("scene", "scene: prints the active scene", [](HeadlessDriver& d, const Args&) {
    d.out_ << "scene: " << d.app_.engine().scenes().active().name() << '\n';
  });
  AddCommand("time", "time: prints the frame count and the frame clock", [](HeadlessDriver& d, const Args&) {
    const auto& t = d.app_.engine().time();
    d.out_ << fmt::format("frame {} time {:.3f}s\n", t.frameCount, t.time);
  });
  AddCommand("tree", "tree [NAME]: prints the object tree (of NAME)", [](HeadlessDriver& d, const Args& args) {
    if (args.empty()) return d.PrintTree(nullptr);
    // Inactive objects are included so that a hidden part of the scene can be inspected.
    GameObject* o = d.app_.engine().scenes().Find(args[0], Inactive::Include);
    if (!o) return d.Fail("tree: no object named '" + args[0] + "'");
    d.PrintTree(o);
  });
  AddCommand("log", "log debug|info|warning|error: sets the level of printed log lines",
             [](HeadlessDriver& d, const Args& args) {
               static const std::map<std::string, LogLevel, std::less<>> levels{
                   {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
                   {"error", LogLevel::Error}};
               // A missing word is treated as an unknown level, so both end in the same message
               // and the level stays as it was.
               auto it = args.empty() ? levels.end() : levels.find(args[0]);
               if (it == levels.end()) return d.Fail("log: give debug, info, warning or error");
               d.logLevel_ = it->second;
             });
  // As on a phone: leaving, the app loses the focus and then pauses; coming back, it resumes
  // and then has the focus again.
  AddCommand("pause", "pause: sends the app to the background (focus lost, then paused)",
             [](HeadlessDriver& d, const Args&) {
               d.app_.engine().SetFocused(false);
               d.app_.engine().SetPaused(true);
             });
  AddCommand("resume", "resume: brings the app back (resumed, then focused)", [](HeadlessDriver& d, const Args&) {
    d.app_.engine().SetPaused(false);
    d.app_.engine().SetFocused(true);
  });
}

}  // namespace nk
