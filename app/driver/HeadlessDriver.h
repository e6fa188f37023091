// Drives the app without a window: reads one command a line (from a script or standard
// input), steps the loop in fixed frames of 1/60 s and prints what happens. Features add
// their own commands with AddCommand.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace nk {

class App;
class Engine;
class GameObject;
class OffscreenRenderer;

class HeadlessDriver {
 public:
  using Args = std::vector<std::string>;
  using Command = std::function<void(HeadlessDriver&, const Args&)>;
  static constexpr double kFrameSeconds = 1.0 / 60;

  HeadlessDriver(App& app, std::ostream& out);
  ~HeadlessDriver();
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  void AddCommand(std::string name, std::string usage, Command command);

  // Runs one line; returns false after "quit", after a failure that ends the script, or when
  // the app asked to end.
  bool Execute(std::string_view line);
  // Runs every line until quit or the end of the input; returns the exit status.
  int Run(std::istream& in);

  // Each frame stepped that asked for the screen (ScreenCapture) is drawn offscreen after
  // its step and answered with its pixels.
  void StepFrames(int frames);
  void StepSeconds(double seconds);
  // The run's offscreen renderer (screenshots, the app's own screen captures), made on first
  // use; null, with the reason in error, when none can be had.
  OffscreenRenderer* Renderer(std::string* error = nullptr);
  // Prints the object tree under root (or of every scene when null).
  void PrintTree(const GameObject* root);

  App& app() { return app_; }
  std::ostream& out() { return out_; }
  // Lines at or above this level are printed as they are logged.
  void SetLogLevel(LogLevel level) { logLevel_ = level; }
  int errors() const { return errors_; }
  // What follows a failed command: the next line, or the end of the script (where going on
  // would act on the wrong thing, such as another program's server).
  enum class AfterFailure { GoOn, EndScript };
  void Fail(std::string_view message, AfterFailure after = AfterFailure::GoOn);

 private:
  // A script line as it is echoed: secrets and private typing masked.
  std::string Echo(std::string_view line);
  struct Entry {
    std::string usage;
    Command command;
  };
  void RegisterBuiltins();
  void AnswerScreenCaptures();

  App& app_;
  std::ostream& out_;
  std::map<std::string, Entry, std::less<>> commands_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  LogLevel logLevel_ = LogLevel::Info;
  Log::Sink previousSink_;
  int errors_ = 0;
  bool ended_ = false;
};

// The command sets of the app's parts, each in its own file.
void RegisterSpineCommands(HeadlessDriver& driver);
// tap, press, move, release and type through the input layer.
void RegisterInputCommands(HeadlessDriver& driver);
void RegisterSoundCommands(HeadlessDriver& driver);
void RegisterDeviceCommands(HeadlessDriver& driver);
// dialog and dialogs: open a dialog by name, print the open ones.
void RegisterDialogCommands(HeadlessDriver& driver);
void RegisterHttpCommands(HeadlessDriver& driver);
void RegisterHomeCommands(HeadlessDriver& driver);
// alarm: the alarm slots, storing one, the server clock.
void RegisterAlarmCommands(HeadlessDriver& driver);
// sleep: the sleep screens' state.
void RegisterSleepCommands(HeadlessDriver& driver);
// bath: the running bath, a time wheel turned, time away in the background.
void RegisterBathCommands(HeadlessDriver& driver);
void RegisterRenderCommands(HeadlessDriver& driver);
// until: runs frames until a scene, a menu, a dialog or an object is there (network waits).
void RegisterWaitCommands(HeadlessDriver& driver);
// cache: what the download cache holds.
void RegisterAssetCommands(HeadlessDriver& driver);
// web: a web view over the scene, its pages, scrolling and links.
void RegisterWebCommands(HeadlessDriver& driver);
// model: the home model (create, place, motions, expressions, accessories, lip sync, tap).
void RegisterModelCommands(HeadlessDriver& driver);
// share and shares: the share picture taken as the share buttons take it, and the share
// plug-in's record (or the desktop's, on request).
void RegisterShareCommands(HeadlessDriver& driver);
void RegisterCameraCommands(HeadlessDriver& driver);
// status, reward, purchase, header, drawers, banners, battery: the home scene's parts.
void RegisterHeaderCommands(HeadlessDriver& driver);
// talk, talk-text, talk-wait and talk-auto: the talk box played and printed.
void RegisterTalkCommands(HeadlessDriver& driver);
// What plays now, one "bgm NAME", "se NAME" or "voice NAME" a clip (for the talk and story
// commands' printing).
std::set<std::string> PlayingSoundNames(Engine& engine);
// story: the story player over the scene (the stage demo, a story file played to its end).
void RegisterStoryCommands(HeadlessDriver& driver);
// Another word of the story command ("story play ID"): the command gets the words after it.
void AddStorySubcommand(HeadlessDriver& driver, std::string word, std::string usage, HeadlessDriver::Command command);
// story play ID, story player: a story played through the scene's story player, as the debug
// players do.
void RegisterStoryPlayCommands(HeadlessDriver& driver);

// Splits a command line into words; "double quotes" keep spaces inside a word, and inside
// them \n, \t, \" and \\ stand for a line break, a tab, a quote and a backslash (any other
// backslash is itself).
std::vector<std::string> SplitCommandLine(std::string_view line);
// A whole word as a number; false when it is not one.
bool ParseNumber(const std::string& text, double& value);

}  // namespace nk
