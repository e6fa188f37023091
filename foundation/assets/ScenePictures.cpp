#include "foundation/assets/ScenePictures.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/assets/ResourceLoader.h"
#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilding.h"

namespace nk {
namespace {

SpritePtr Sliced(SpritePtr sprite, SpriteBorder slices) {
  if (!sprite || slices.none()) return sprite;
  return Sprite::Make(sprite->name, sprite->size, sprite->texture, slices);
}

void Show(Image& image, SpritePtr sprite) {
  if (!sprite) return;  // the plain colour stays, the loader said why
  if (!sprite->border.none()) image.SetType(ImageType::Sliced);
  image.SetSprite(std::move(sprite));
}

// A sprite of the picture's name without pixels, standing in until it is decoded.
SpritePtr Waiting(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return Sprite::Make(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), {});
}

Task<void> ShowWhenDecoded(Engine& engine, Ref<Image> image, std::string path, SpriteBorder slices, SpritePtr waiting,
                           std::shared_ptr<void> /*holdsActivation*/) {
  SpritePtr sprite = Sliced(co_await LoadResourceAsync<Sprite>(engine, std::move(path)), slices);
  Image* target = image.get();
  if (!target || target->sprite() != waiting) co_return;
  target->SetSprite(nullptr);
  Show(*target, std::move(sprite));
}

Task<void> FillWhenDecoded(Engine& engine, Ref<Component> owner, SpritePtr* slot, std::string path, SpriteBorder slices,
                           SpritePtr waiting, std::shared_ptr<void> /*holdsActivation*/) {
  SpritePtr sprite = Sliced(co_await LoadResourceAsync<Sprite>(engine, std::move(path)), slices);
  if (owner && *slot == waiting) *slot = std::move(sprite);
}

void StartDecode(Engine& engine, Image& image, std::string path, SpriteBorder slices, SpritePtr waiting,
                 std::shared_ptr<void> holdsActivation) {
  std::string origin = "ShowPicture " + path;
  engine.tasks().Start(
      ShowWhenDecoded(engine, Ref<Image>(&image), std::move(path), slices, std::move(waiting), std::move(holdsActivation)),
      std::move(origin));
}

// Fetched when the image is first shown, in a live scene: decoded there and then, unless
// something else was put in the picture's place meanwhile. Not as its scene wakes: a screen
// other than the first is awake with the others until the scene starts and hides it.
class PictureWhenShown final : public DeferredPicture {
 public:
  // hiddenAsItStarts: on a screen that the scene hides as it starts, not on an inactive object.
  PictureWhenShown(std::string path, SpriteBorder slices, SpritePtr waiting, bool hiddenAsItStarts)
      : path_(std::move(path)), slices_(slices), waiting_(std::move(waiting)), hiddenAsItStarts_(hiddenAsItStarts) {}
  bool Fetch(Image& image) const override {
    if (hiddenAsItStarts_ && SceneBuilding::Of(image.engine()).waking()) return false;
    if (image.sprite() != waiting_) return true;
    image.SetSprite(nullptr);
    Show(image, Sliced(LoadResource<Sprite>(image.engine(), path_), slices_));
    return true;
  }

 private:
  std::string path_;
  SpriteBorder slices_;
  SpritePtr waiting_;
  bool hiddenAsItStarts_;
};

// Whether the object and every parent are active.
bool ActiveSelves(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

// The pictures asked for while a scene's builder runs, sorted once it is done: those its
// first frame shows are decoded on workers and hold the scene until set; those on objects
// it hides (the screens not open yet) wait until first shown, so that a scene of many
// screens does not hold every screen's pixels. Main thread only.
class BuildPictures : public PerEngine<BuildPictures> {
 public:
  explicit BuildPictures(Engine& engine)
      : engine_(engine), built_(SceneBuilding::Of(engine).built.Connect([this](Scene& scene) { Sort(scene); })) {}

  void Add(Scene& scene, Image& image, std::string path, SpriteBorder slices, SpritePtr waiting) {
    requests_[&scene].push_back({Ref<Image>(&image), std::move(path), slices, std::move(waiting), scene.HoldActivation()});
  }
  void LetGoOfScene(Scene& scene, const Image& image) {
    for (Request& r : requests_[&scene])
      if (r.image.get() == &image) r.holdsActivation.reset();
  }

 private:
  struct Request {
    Ref<Image> image;
    std::string path;
    SpriteBorder slices;
    SpritePtr waiting;
    std::shared_ptr<void> holdsActivation;
  };

  void Sort(Scene& scene) {
    auto found = requests_.find(&scene);
    if (found == requests_.end()) return;
    std::vector<Request> requests = std::move(found->second);
    requests_.erase(found);
    for (Request& r : requests) {
      Image* image = r.image.get();
      if (!image || image->sprite() != r.waiting) continue;
      if (!SceneBuilding::Of(engine_).HiddenAtStart(image->gameObject())) {
        StartDecode(engine_, *image, std::move(r.path), r.slices, std::move(r.waiting), std::move(r.holdsActivation));
        continue;
      }
      image->FetchWhenShown(std::make_shared<PictureWhenShown>(std::move(r.path), r.slices, std::move(r.waiting),
                                                               ActiveSelves(image->gameObject())));
    }
  }

  Engine& engine_;
  std::unordered_map<const Scene*, std::vector<Request>> requests_;
  Connection built_;
};

}  // namespace

void ShowPicture(Image& image, std::string_view path, SpriteBorder slices) {
  Scene& scene = image.gameObject().scene();
  Engine& engine = image.engine();
  if (scene.live()) return Show(image, Sliced(LoadResource<Sprite>(engine, path), slices));
  SpritePtr waiting = Waiting(path);
  image.SetSprite(waiting);
  if (SceneBuilding::Of(engine).scene() == &scene)
    return BuildPictures::Of(engine).Add(scene, image, std::string(path), slices, std::move(waiting));
  StartDecode(engine, image, std::string(path), slices, std::move(waiting), scene.HoldActivation());
}

void DecodeWithoutHolding(Image& image) {
  Scene& scene = image.gameObject().scene();
  if (SceneBuilding::Of(image.engine()).scene() != &scene) return;
  BuildPictures::Of(image.engine()).LetGoOfScene(scene, image);
}

void LoadSpriteInto(Component& owner, SpritePtr& slot, std::string_view path, SpriteBorder slices) {
  Scene& scene = owner.gameObject().scene();
  Engine& engine = owner.engine();
  if (scene.live()) {
    slot = Sliced(LoadResource<Sprite>(engine, path), slices);
    return;
  }
  slot = Waiting(path);
  engine.tasks().Start(FillWhenDecoded(engine, Ref<Component>(&owner), &slot, std::string(path), slices, slot,
                                       scene.HoldActivation()),
                       "LoadSpriteInto " + std::string(path));
}

}  // namespace nk
