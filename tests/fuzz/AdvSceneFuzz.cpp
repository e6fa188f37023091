// Fuzz target of the story player: any bytes as a story, played on a stage without pictures,
// models or sound (the null audio device) for a bounded number of frames, with taps, choices,
// auto, fast-forward, hide and skip steered by the input's first byte. The player must never
// crash, never hold a frame past the runner's cap, and leave the shared caption flag clear
// once its stage is gone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/common/CommonWork.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "scenario/player/AdvStageLayout.h"
#include "scenario/script/AdvDefine.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

struct World {
  World() {
    nk::Log::SetMinimumLevel(nk::LogLevel::Error);
    nk::AudioSystem::Of(engine).SetDevice(std::make_unique<nk::NullAudioDevice>(8000));
    nk::Scene& scene = engine.scenes().active();
    scene.CreateObject("CommonWork").AddComponent<nk::CommonWork>();
    scene.CreateObject("SoundManager").AddComponent<nk::SoundManager>();
    nk::GameObject& o = scene.CreateObject("Canvas");
    canvas = &o.AddComponent<nk::RectTransform>();
    o.AddComponent<nk::CanvasScaler>();
    o.AddComponent<nk::Canvas>();
    nk::AdvDefine::Of(engine).SetLastName("湯川");
    nk::AdvDefine::Of(engine).SetFirstName("ゆい");
  }
  nk::Engine engine;
  nk::RectTransform* canvas = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  if (size == 0) return 0;
  const std::uint8_t steer = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (text.empty()) text = " ";
  nk::AdvDefine& define = nk::AdvDefine::Of(world.engine);
  define._isFastForward = (steer & 0x02) != 0;
  nk::AdvScene& scene = nk::AdvStageLayout::Create(*world.canvas);
  scene.scriptText = text;
  scene.isSimpleScenario = (steer & 0x10) != 0;
  scene.random = [](float lo, float hi) { return (lo + hi) / 2; };
  scene.StartTask(scene.OnStart(), "fuzz");
  if (steer & 0x01) define._isAuto = true;
  for (int frame = 0; frame < 240 && scene.isAdvPlay; ++frame) {
    world.engine.Step(0.1);
    if (frame % 3 == 0) scene.BtnForwardOnClick();
    if ((steer & 0x04) && frame % 17 == 5) scene.BtnHideOnClick();
    if ((steer & 0x08) && frame == 30) scene.BtnSkipOnClick();
    if (frame % 5 == 0)
      for (const auto& button : scene._selBtn)
        if (button && button->gameObject().activeInHierarchy()) {
          button->Click();
          break;
        }
  }
  scene.gameObject().Destroy();
  world.engine.Step(0.1);
  Check(!define.IS_ANIMATION_FADE);
  Check(!define._isFastForward);
  define._isAuto = false;
  return 0;
}
