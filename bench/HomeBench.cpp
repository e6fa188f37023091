// One frame of the home screen as a user sees it after the greeting: the companion idling
// (motion, blink, breath) in its render texture, the status header, the banner strip, the
// drawers and buttons, and a talk typing in the talk box with the companion's mouth
// following its voice. The app runs against the local server in this process, reached as a
// new user with the tutorial done. Measured on the headless loop (the frame's logic, no
// drawing) and with SDL's GPU renderer offscreen (on a machine without a GPU, Mesa's
// llvmpipe), each drawn frame ending with one pixel read back; beside each, the same home
// with no talk, the reference. Aim: a whole drawn frame well under 16.7 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenRenderer.h"
#include "scenario/stage/AdvMsgText.h"
#include "scenario/talk/AdvTalkManager.h"
#include "tools/local_server/HomeOrder.h"
#include "tools/local_server/LocalServer.h"

namespace {

// Two pages of about fifty characters each, with a voice, as the home talks are.
constexpr const char* kTalk =
    "[name txt=ひより][modelmotionchange layer=1 motion=5][playvoice storage=vo_01_3611]"
    "十一月だね。朝晩がぐっと冷えてきたから、[r]お風呂はいつもより少しだけ長めに、[r]肩までしっかり温まろうね。[p]"
    "湯上がりには、お水を一杯。[r]それから、あったかい靴下もわすれずにね。[r]今夜もゆっくり休もう。[p]";

class Home {
 public:
  Home() {
    nk::Log::SetMinimumLevel(nk::LogLevel::Error);
    folder_ = std::filesystem::temp_directory_path() / ("nk-home-bench-" + std::to_string(getpid()));
    nk::localserver::LocalServerOptions options;
    options.dataFolder = folder_ / "server";
    server_ = std::make_unique<nk::localserver::LocalServer>(options);
    server_->Start();
    nk::AppSettings settings;
    settings.dataFolder = (folder_ / "app").string();
    settings.apiRoot = server_->ApiRoot();
    settings.contentHost = server_->Origin() + "/content";
    app_ = std::make_unique<nk::App>(settings, std::make_shared<nk::ManualClock>());
    driver_ = std::make_unique<nk::HeadlessDriver>(*app_, out_);
    app_->Start();
    Run("until menu Title\nhttp register\nhttp login\nhttp post set_tutorial.php progress=5\nhttp login\n");
    nk::localserver::HomeOrder order;
    order.weatherCity = 4;
    server_->OrderHome(nk::RepositoryManager::Of(engine())->userInformationRepository.UserId, order);
    // The greeting read to its end, and the model settled in its idle motion.
    Run("goto Home\nuntil menu HomeMenu 30\nhome pages 10\nwait 1\n");
    box_ = engine().scenes().active().FindObjectOfType<nk::AdvTalkManager>();
  }
  ~Home() {
    driver_.reset();
    app_.reset();
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  nk::Engine& engine() { return app_->engine(); }
  // A driver command that failed prints "error: ..." on a line of its own.
  bool ready() const { return box_ && box_->advInstant && ("\n" + out_.str()).find("\nerror:") == std::string::npos; }
  std::string log() const { return out_.str(); }

  // Keeps a talk typing: a page typed out is turned at once, as a reader's tap would, and
  // a new talk starts when the last one has ended.
  void KeepTyping() {
    if (!talking_) {
      talking_ = true;
      box_->Func_Colutin(kTalk, [this] { talking_ = false; });
      return;
    }
    nk::AdvMsgText* text = box_->advInstant->msgText();
    if (text && text->length() > 0 && text->shownLength() >= text->length()) box_->advInstant->BtnForwardOnClick();
  }
  void Frame() { engine().Step(nk::HeadlessDriver::kFrameSeconds); }

 private:
  void Run(const std::string& script) {
    std::istringstream in(script);
    driver_->Run(in);
  }

  std::filesystem::path folder_;
  std::ostringstream out_;
  std::unique_ptr<nk::localserver::LocalServer> server_;
  std::unique_ptr<nk::App> app_;
  std::unique_ptr<nk::HeadlessDriver> driver_;
  nk::AdvTalkManager* box_ = nullptr;
  bool talking_ = false;
};

// One home for every benchmark of the run: reaching it takes a few seconds.
Home& Shared() {
  static Home home;
  return home;
}

enum class Talk { Typing, None };

void HomeFrame(benchmark::State& state, Talk talk, nk::OffscreenRenderer* renderer) {
  Home& home = Shared();
  if (!home.ready()) return state.SkipWithError(("the home screen was not reached:\n" + home.log()).c_str());
  for (auto _ : state) {
    if (talk == Talk::Typing) {
      state.PauseTiming();
      home.KeepTyping();
      state.ResumeTiming();
    }
    home.Frame();
    if (renderer) {
      renderer->Render(home.engine());
      benchmark::DoNotOptimize(renderer->ReadPixel(0, 0));
    }
  }
  if (renderer) {
    state.counters["items"] = renderer->canvas().lastStats().items;
    state.counters["Mpixels"] = static_cast<double>(renderer->canvas().lastStats().pixels) / 1e6;
  }
}

void Drawn(benchmark::State& state, Talk talk) {
  std::string error;
  auto renderer = nk::OffscreenRenderer::Create(nk::RenderBackend::Accelerated, &error);
  if (!renderer) return state.SkipWithError(error.c_str());
  state.SetLabel(renderer->device().name());
  renderer->Render(Shared().engine());
  HomeFrame(state, talk, renderer.get());
}

void BM_HomeFrameLoop(benchmark::State& state) { HomeFrame(state, Talk::Typing, nullptr); }
void BM_HomeFrameLoopNoTalk(benchmark::State& state) { HomeFrame(state, Talk::None, nullptr); }
void BM_HomeFrameAccelerated(benchmark::State& state) { Drawn(state, Talk::Typing); }
void BM_HomeFrameAcceleratedNoTalk(benchmark::State& state) { Drawn(state, Talk::None); }

}  // namespace

BENCHMARK(BM_HomeFrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFrameLoopNoTalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeFrameAcceleratedNoTalk)->Unit(benchmark::kMillisecond);
