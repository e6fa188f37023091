// Memory and start-up of the real app, each case in a process of its own (peak RSS belongs
// to a process): the benchmark starts the app's binary (build/release/app/nukurin, beside
// this program's folder) headless on a script and reads the child's peak RSS from wait4,
// or forks a child that opens the window. Reported as counters:
//   peak_rss_MB   the child's peak resident set (ru_maxrss)
//   rss_MB        the window's resident set on the home after its idle turns (VmRSS)
//   libraries     shared libraries mapped once the first screen is up
// and, for the start-up cases, the process's wall time from fork to exit as the time.
// References in the same run: the title alone beside the home visit; a trivial SDL program
// (TrivialSdlProgram.cpp) started the same way beside the cold start; a bare SDL window
// presenting a full-window texture beside the window on the home. The window cases need a
// display: xvfb-run -a -s "-screen 0 1200x2100x24" build/release/bench/MemoryBench
// Aims: home visit < 80 MB, demo < 130 MB, window on the home at most the bare window
// + 100 MB, cold start to the title at most 2.5x the trivial program.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/WindowDriver.h"
#include "bench/AccountApp.h"
#include "bench/BareWindow.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/render/RenderDevice.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path BenchFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
fs::path AppProgram() { return BenchFolder().parent_path() / "app" / "nukurin"; }
fs::path TrivialProgram() { return BenchFolder() / "trivial-sdl"; }

// A folder of its own for one run, removed with it.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name) {
    path_ = fs::temp_directory_path() / ("nk-memory-bench-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(s);
  return port;
}

// Settings whose server addresses are a free port of this machine, so that the driver's
// local server cannot meet another run's.
fs::path WriteSettings(const fs::path& folder) {
  const std::string origin = "http://127.0.0.1:" + std::to_string(FreePort());
  const fs::path file = folder / "settings.json";
  std::ofstream(file) << "{\"api_root\": \"" << origin << "/api\", \"content_host\": \"" << origin
                      << "/content\", \"web_host\": \"" << origin << "/web\", \"store_host\": \"" << origin
                      << "\", \"privacy_policy_url\": \"" << origin << "/web/privacy.html\"}\n";
  return file;
}

fs::path WriteScript(const fs::path& folder, const std::string& name, const std::string& text) {
  const fs::path file = folder / name;
  std::ofstream(file) << text;
  return file;
}

struct ChildResult {
  double wallSeconds = 0;
  double peakRssMB = 0;
  int exitCode = -1;
};

// Runs program with args (standard input from /dev/null, output dropped) in folder and
// waits for it.
ChildResult RunProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& folder) {
  std::vector<char*> argv;
  std::string name = program.string();
  argv.push_back(name.data());
  std::vector<std::string> words = args;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ChildResult result;
  if (pid < 0) return result;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.peakRssMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The shared libraries a process has mapped.
int CountLibraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  static const std::regex library(R"(\.so(\.[0-9]+)*$)");
  std::set<std::string> files;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    std::string file = line.substr(slash);
    if (std::regex_search(file, library)) files.insert(std::move(file));
  }
  return static_cast<int>(files.size());
}

// Starts program with args, writes input to its standard input, waits for a line "ready"
// on its output and counts what it has mapped then; it ends once its input closes. -1 when
// it ended before being ready.
int LibrariesWhenReady(const fs::path& program, const std::vector<std::string>& args, const std::string& input,
                       const fs::path& folder) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -1;
  std::vector<std::string> words = args;
  std::string name = program.string();
  std::vector<char*> argv{name.data()};
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 2);
    close(in[1]);
    close(out[0]);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  // A failed write ends the child at the end of its input, unready.
  if (!input.empty() && write(in[1], input.data(), input.size()) < 0) close(in[1]), in[1] = -1;
  int libraries = -1;
  std::string pending;
  char buffer[4096];
  for (ssize_t n; libraries < 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; libraries < 0 && (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      if (pending.compare(0, end, "ready") == 0 && end == 5) libraries = CountLibraries(pid);
  }
  if (in[1] >= 0) close(in[1]);
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return libraries;
}

std::string SourceFolder() { return NK_SOURCE_DIR; }

constexpr const char* kTitleScript = "until menu Title\nwait 1\nquit\n";
// A user's visit: the title, the home of an account with the tutorial done, two talks (the
// second a line split over two voices) and a drawer opened.
constexpr const char* kHomeVisitScript =
    "until menu Title\n"
    "http serve\nhttp register\nhttp login\nhttp post set_tutorial.php progress=5\nhttp login\n"
    "http home weather_city=4\n"
    "goto Home\nuntil menu HomeMenu 30\n"
    "talk home_program_start_1\ntap TalkTapArea\ntalk-wait\n"
    "talk home_bathtrivia_1_1_1\ntap TalkTapArea\ntalk-wait\n"
    "tap RightDrawerHandle\nwait 0.5\nquit\n";

void PeakRssOfScript(benchmark::State& state, const std::string& name, const std::optional<std::string>& script,
                     const fs::path& scriptFile, const fs::path& folder) {
  double peak = 0;
  for (auto _ : state) {
    TempFolder run(name);
    const fs::path file = script ? WriteScript(run.path(), "script.txt", *script) : scriptFile;
    const ChildResult result =
        RunProgram(AppProgram(),
                   {"--headless", "--settings", WriteSettings(run.path()).string(), "--data", (run.path() / "data").string(),
                    "--script", file.string()},
                   folder);
    if (result.exitCode != 0)
      return state.SkipWithError(("the app's run failed (exit " + std::to_string(result.exitCode) + ")").c_str());
    peak = std::max(peak, result.peakRssMB);
    state.SetIterationTime(result.wallSeconds);
  }
  state.counters["peak_rss_MB"] = peak;
}

void BM_PeakRssTitleOnly(benchmark::State& state) {
  PeakRssOfScript(state, "title", kTitleScript, {}, fs::temp_directory_path());
}
void BM_PeakRssHomeVisit(benchmark::State& state) {
  PeakRssOfScript(state, "visit", kHomeVisitScript, {}, fs::temp_directory_path());
}
// What `make run` plays, from the source folder as it does.
void BM_PeakRssDemo(benchmark::State& state) {
  PeakRssOfScript(state, "demo", std::nullopt, fs::path(SourceFolder()) / "app" / "demo.txt", SourceFolder());
}

// From exec to the title shown and the process ended, for a returning user (the data
// folder of an earlier run).
void BM_ColdStartToTitle(benchmark::State& state) {
  TempFolder run("cold");
  const fs::path script = WriteScript(run.path(), "script.txt", "until menu Title\nquit\n");
  const std::vector<std::string> args = {"--headless", "--settings", WriteSettings(run.path()).string(),
                                         "--data",     (run.path() / "data").string(), "--script", script.string()};
  if (RunProgram(AppProgram(), args, run.path()).exitCode != 0) return state.SkipWithError("the app does not start");
  for (auto _ : state) {
    const ChildResult result = RunProgram(AppProgram(), args, run.path());
    if (result.exitCode != 0) return state.SkipWithError("the app's start failed");
    state.SetIterationTime(result.wallSeconds);
  }
  std::vector<std::string> held = args;
  held.back() = "-";
  state.counters["libraries"] = LibrariesWhenReady(AppProgram(), held, "until menu Title\necho ready\n", run.path());
}

void BM_ColdStartTrivialSdl(benchmark::State& state) {
  TempFolder run("trivial");
  for (auto _ : state) {
    const ChildResult result = RunProgram(TrivialProgram(), {}, run.path());
    if (result.exitCode != 0) return state.SkipWithError("the trivial SDL program failed");
    state.SetIterationTime(result.wallSeconds);
  }
  state.counters["libraries"] = LibrariesWhenReady(TrivialProgram(), {"--hold"}, "", run.path());
}

// Runs fn in a forked child and returns the numbers it writes; none when it failed.
template <class Fn>
std::optional<std::vector<double>> InChild(Fn fn) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    const std::vector<double> values = fn();
    const auto bytes = static_cast<ssize_t>(values.size() * sizeof(double));
    _exit(!values.empty() && write(out[1], values.data(), static_cast<std::size_t>(bytes)) == bytes ? 0 : 1);
  }
  close(out[1]);
  std::vector<double> values;
  double value;
  while (read(out[0], &value, sizeof value) == sizeof value) values.push_back(value);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || values.empty()) return std::nullopt;
  return values;
}

// VmRSS and VmHWM of this process, in MB.
std::vector<double> OwnRss() {
  std::ifstream status("/proc/self/status");
  double rss = 0, hwm = 0;
  for (std::string line; std::getline(status, line);) {
    std::istringstream words(line);
    std::string key;
    double kb = 0;
    words >> key >> kb;
    if (key == "VmRSS:") rss = kb / 1024.0;
    if (key == "VmHWM:") hwm = kb / 1024.0;
  }
  return {rss, hwm};
}

constexpr int kWindowTurns = 180;

// The app's window on the home of a registered user, after its idle turns. The local server
// runs in the same process (bench/AccountApp.h), so this counts it too.
void BM_WindowRssHome(benchmark::State& state) {
  if (!nk::WindowDriver::DisplayPresent()) return state.SkipWithError("no display: run it under xvfb-run");
  std::optional<std::vector<double>> rss;
  for (auto _ : state) {
    rss = InChild([]() -> std::vector<double> {
      nk::bench::AccountApp account("memory-bench-window");
      account.Run("goto Home\nuntil menu HomeMenu 30\nhome pages 10\n");
      if (account.failed()) return {};
      std::string error;
      auto window = nk::WindowDriver::Open(account.app(), &error);
      if (!window) return {};
      account.engine().SetFramesWaitForWorkers(false);
      int turns = 0;
      window->onFrame = [&](const nk::WindowDriver::FrameTiming&) {
        if (++turns >= kWindowTurns) account.engine().Quit();
      };
      window->Run();
      return OwnRss();
    });
    if (!rss) return state.SkipWithError("the window on the home did not run");
  }
  state.counters["rss_MB"] = (*rss)[0];
  state.counters["peak_rss_MB"] = (*rss)[1];
}

// A bare SDL window as the app's opens (size and renderer), presenting a full-window
// texture every turn.
void BM_WindowRssBare(benchmark::State& state) {
  if (!nk::WindowDriver::DisplayPresent()) return state.SkipWithError("no display: run it under xvfb-run");
  std::optional<std::vector<double>> rss;
  for (auto _ : state) {
    rss = InChild([]() -> std::vector<double> {
      SDL_Window* window = nk::bench::OpenBareWindow();
      if (!window) return {};
      std::string error;
      auto device = nk::RenderDevice::CreateForWindow(window, &error);
      if (!device) return {};
      SDL_Renderer* renderer = device->renderer();
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer, &w, &h);
      SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
      std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
      for (int turn = 0; turn < kWindowTurns; ++turn) {
        std::fill(row.begin(), row.end(), 0xff000000u | static_cast<std::uint32_t>(turn * 2654435761u));
        const SDL_Rect line{0, turn % std::max(h, 1), w, 1};
        SDL_UpdateTexture(picture, &line, row.data(), w * 4);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
      }
      return OwnRss();
    });
    if (!rss) return state.SkipWithError("the bare window did not run");
  }
  state.counters["rss_MB"] = (*rss)[0];
  state.counters["peak_rss_MB"] = (*rss)[1];
}

}  // namespace

BENCHMARK(BM_PeakRssTitleOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PeakRssHomeVisit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PeakRssDemo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ColdStartTrivialSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WindowRssBare)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WindowRssHome)->Unit(benchmark::kMillisecond)->Iterations(1);
