// The story player's backgrounds: two layers under the stage's background root (only layer
// 0 is addressed by scripts), the preload of the pictures a script file names, one after
// another and each once per player, and the switch to a preloaded background or still with
// its tone.
//
// Pictures come from the content catalog by their name when it holds them, else from the
// built-in resources "Image/<name>", decoded on worker threads so no switch stalls a frame.
// A picture that neither has, or that is broken, is logged and remembered as missing: the
// preload goes on, and showing it leaves the previous picture (or none) on the layer.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Sprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "scenario/stage/AdvBG.h"

namespace nk {

class Engine;

class AdvBGManager {
 public:
  static constexpr int BG_MAX_NUM = 2;
  static constexpr int BG_NONE = -1;
  static constexpr const char* kBuiltinFolder = "Image/";

  explicit AdvBGManager(Engine& engine) : engine_(engine) {}
  AdvBGManager(const AdvBGManager&) = delete;
  AdvBGManager& operator=(const AdvBGManager&) = delete;

  // The stage's background root; set before InitWork.
  Ref<GameObject> _rootObj;
  // The names to preload; the script loader fills it at each file load.
  std::vector<std::string> bgNameList;
  bool isInit = false;

  Task<void> InitWork();
  Task<void> PreLoadBg();
  void SetPreLoadBg(const std::string& name, int x, int y, float time);
  void SetPreLoadStill(const std::string& name, int x, int y, float time);
  AdvBG* GetBgByMngIdx(int index) const;
  void Clear();
  bool IsPrepare() const;
  void MonoTone();
  void Sepia();
  void BgMaterialReset();

  // Preloaded names (a missing picture is held as none).
  const std::map<std::string, SpritePtr>& preloaded() const { return preLoadSpriteDictionary; }
  // Pictures loaded so far (each name once per player).
  int loadCount() const { return loads_; }

  // One picture by name: the catalog's, else the built-in one; none (logged) when neither.
  static Task<SpritePtr> LoadPicture(Engine& engine, std::string name);

 private:
  void Show(const std::string& name, bool still);
  void Tone(BgTone tone);

  Engine& engine_;
  std::array<Ref<AdvBG>, BG_MAX_NUM> _bg;
  std::map<std::string, SpritePtr> preLoadSpriteDictionary;
  int loads_ = 0;
  // Shows waiting for a picture the preload did not name.
  int pendingShows_ = 0;
  // Handed to the loads that outlive a call, which stop when the manager has gone.
  std::shared_ptr<AdvBGManager*> self_ = std::make_shared<AdvBGManager*>(this);
};

}  // namespace nk
