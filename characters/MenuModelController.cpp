/*
 * Turns a model name into a picture on the home screen: the template is loaded and instantiated in
 * the world, a camera made for it draws into a pooled texture, and a raw image shows that texture.
 * OnEnable prepares the image, CreateModel fills it and ModelDestroy takes everything down again.
 * Loading suspends, so generation_ tells a creation whether a destroy came in between. rawImage_
 * is the image that opacity changes act on: the main one, or the extra one while a screen has it.
 * The talking and costume calls look up a component on the current model and pass the value on.
 */
#include "characters/MenuModelController.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/LowerEdgeFade.h"
#include "characters/model/CharacterModel.h"
#include "characters/model/ModelHit.h"
#include "characters/model/MotionManager.h"
#include "characters/model/SetAccessories.h"
#include "characters/model/SetModelParameter.h"
#include "characters/model/ShopItemNumbers.h"
#include "foundation/assets/ObjectTemplate.h"
#include "foundation/assets/ObjectTemplateLibrary.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RenderTexturePool.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "platform/model2d/ModelExpressionController.h"
#include "platform/tween/Tweens.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

constexpr const char* kViewCamTag = "HomeModelCamera";
constexpr int kDepthBits = 16;

void BuildImageTemplate(GameObject& root) {
  RectTransform& rt = root.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.5f, 0};
  rt.pivot = {0.5f, 0};
  rt.sizeDelta = {MenuModelController::kImageSide, MenuModelController::kImageSide};
  // The image takes no taps itself; Update asks ModelHit about the model instead.
  root.AddComponent<RawImage>().raycastTarget = false;
  root.AddComponent<LowerEdgeFade>();
}

RawImage* RawImageOf(GameObject* image) { return image ? image->GetComponent<RawImage>() : nullptr; }

// Splits a Vec3 into the anchored x and y and the transform's local z. AnchoredOf reads the same
// three back, so one Vec3 tween can move an image in all of them.
void SetAnchored(GameObject& image, Vec3 p) {
  if (RectTransform* rt = RectTransform::Find(image)) rt->anchoredPosition = {p.x, p.y};
  image.transform().localPosition.z = p.z;
}

Vec3 AnchoredOf(GameObject& image) {
  const RectTransform* rt = RectTransform::Find(image);
  const Vec2 p = rt ? rt->anchoredPosition : Vec2{};
  return {p.x, p.y, image.transform().localPosition.z};
}

}  // namespace

// Character 3 in a costume of category 7 gives "03010701". An unknown costume falls back to
// category 2, "03010201", and the clamp to 0 to 99 keeps the category at two digits so the name's
// length stays fixed.
std::string MenuModelController::GetModelName(Engine& engine, int id, int clothes) {
  if (id < 1 || id > 5) {
    Log::Warning("No model for character {}", id);
    return {};
  }
  const std::optional<int> category = ShopItemNumbers(engine).Category(clothes);
  if (!category) Log::Warning("Costume {} is unknown: character {} wears the built-in costume", clothes, id);
  return fmt::format("0{}01{:02}01", id, std::clamp(category.value_or(2), 0, 99));
}

// Looks the component up on the current model at each call, so nothing from an earlier model is
// used after a change. Null when there is no model or it lacks the component, which is why the
// callers test the result.
template <class T>
T* MenuModelController::OnModel() const {
  GameObject* m = model_.get();
  return m ? m->GetComponent<T>() : nullptr;
}

void MenuModelController::Awake() {
  if (!RegisterInstance()) return;
}

void MenuModelController::OnEnable() {
  // Enabling the object again must not make a second image.
  if (prepared_) return;
  prepared_ = true;
  viewCamTagName = kViewCamTag;
  ObjectTemplateLibrary& library = ObjectTemplateLibrary::Of(engine());
  // A template already registered under this name stays in use; the one built in code steps in
  // when there is none.
  if (!library.Exists(kImageTemplate)) library.Register(kImageTemplate, BuildImageTemplate);
  imageTemplate_ = library.Load(kImageTemplate);
  GameObject& image = imageTemplate_->Instantiate(&gameObject());
  image.SetActive(false);
  modelImage_ = &image;
  rawImage_ = image.GetComponent<RawImage>();
  opacity = 1;
}

void MenuModelController::Update() {
  GameObject* m = model_.get();
  if (!m || !modelHit_) return;
  // Returns before the ray check, so a tap made while a dialog is in front is not tested against
  // the model at all.
  if (const UIDialogManager* dialogs = UIDialogManager::InScene(engine()); dialogs && dialogs->FrontParentCount() > 0) return;
  if (!modelHit_->CharacterRayCheck(*m)) return;
  const std::string tag = modelHit_->GetResult();
  if (!tag.empty()) tapped.Invoke(tag);
}

// The model and its camera are objects of their own in the scene, not children of this one, and
// the texture belongs to the pool, so they have to be given up explicitly.
void MenuModelController::OnDestroy() { ReleaseModel(); }

Task<void> MenuModelController::CreateModel(std::string modelName) {
  // Asked for before a destroy that then comes first, it gives way; asked for during one, it
  // waits for its end.
  std::uint64_t generation = generation_;
  if (destroyFlag) {
    co_await Until([this] { return !destroyFlag; });
    // Read again because the destroy waited for has raised the number. A creation that noted 4
    // before a destroy made it 5 would otherwise be dropped after its load.
    generation = generation_;
  }
  // An existing model wins even when the name differs; ChangeModel is the way to replace one.
  if (IsModel()) co_return;
  const ModelSource source = CharacterModel::SourceOf(modelName);
  std::shared_ptr<const ObjectTemplate> loaded = source == ModelSource::Catalog ? modelTemplate_ : nullptr;
  // The load can last over frames, and the two tests after it catch different things: the
  // generation shows a destroy, while IsModel shows another creation that finished first, which
  // does not change the generation.
  if (!loaded) loaded = co_await CharacterModel::LoadTemplate(engine(), modelName, source);
  // A destroy, or another creation, came first while this one loaded.
  if (generation != generation_ || IsModel()) co_return;
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!loaded) {
    Log::Error("The home model \"{}\" could not be created", modelName);
    // A failed load leaves the same state behind as a finished one where others may look: the
    // image opaque again and isDressUp cleared.
    SetModelOpacity(1);
    if (user) user->isDressUp = false;
    co_return;
  }
  modelTemplate_ = loaded;
  GameObject& m = modelTemplate_->Instantiate(nullptr);
  m.SetName(modelName);
  m.transform().localPosition = {0, 0, 0};
  m.transform().localRotationZ = 0;
  model_ = &m;

  renderTex_ = RenderTexturePool::Of(engine()).GetTemporary(renderSize, renderSize, kDepthBits);
  renderTex_->SetName("HomeModel");
  // Both images get the texture, the extra one last, so rawImage_ ends on the extra image when
  // there is one and the colour set below goes to it.
  if (RawImage* main = RawImageOf(modelImage_.get())) {
    main->SetTexture(renderTex_);
    rawImage_ = main;
  }
  if (RawImage* extra = RawImageOf(newModelImage_.get())) {
    extra->SetTexture(renderTex_);
    rawImage_ = extra;
  }
  if (GameObject* image = modelImage_.get()) {
    image->SetActive(true);
    image->SetName(modelName);
  }
  // The position was zeroed above, so y becomes transY, 59 by default. The camera below stands at
  // the same height, which centres the model's origin in the picture.
  m.transform().localPosition = {0, transY + m.transform().localPosition.y, 0};
  if (RawImage* raw = rawImage_.get()) raw->SetColor(Color(1, 1, 1, opacity));
  modelHit_ = m.GetComponent<ModelHit>();
  expressionController_ = m.GetComponent<ModelExpressionController>();
  AccesaryDisplay();

  if (!IsCamera()) {
    GameObject& cameraObject = gameObject().scene().CreateObject("ModelCamera");
    cameraObject.transform().localPosition = {0, transY, -10};
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 1;
    camera.backgroundColor = Color::Clear();
    camera.targetTexture = renderTex_;
    camera.cullingMask = 1u << CharacterModel::kLayer;
    // Half the height the camera sees, taken from the larger scale. A model at scale 1 gives 1, so
    // 2 world units fill the 1280 screen units of the image, 640 to the unit.
    camera.orthographicSize = std::max(m.transform().localScale.x, m.transform().localScale.y);
    modelCam_ = &cameraObject;
    dummyCam_ = &camera;
  }
  // A new model's mouth starts on the voice source; SetLipSync later moves it to the source from
  // GetAudioSource.
  if (auto* mouth = m.GetComponent<ModelAudioMouthInput>())
    if (const SoundManager* sound = SoundManager::InScene(engine())) mouth->SetSource(sound->GetVoiceAudioSource());
  if (user) user->isDressUp = false;
}

// ModelDestroy finishes before the creation starts, so CreateModel finds no old model to stop it.
// The wait also ends when the creation is done without a model, otherwise a failed load would hold
// the action back for good. After its load CreateModel does not suspend again, so once IsModel
// turns true the image and the camera are set up too.
Task<void> MenuModelController::ChangeModel(std::string modelName, std::function<void()> action) {
  ModelDestroy();
  TaskHandle creation = StartTask(CreateModel(modelName), "CreateModel");
  co_await Until([this, creation] { return IsModel() || creation.done(); });
  if (!IsModel()) Log::Warning("ChangeModel: no model \"{}\"; going on without one", modelName);
  if (action) action();
}

// Frees what a model uses but leaves the references to the objects as they are; ModelDestroy
// clears those afterwards. Works with any part absent, so it can run when no model was created.
void MenuModelController::ReleaseModel() {
  if (renderTex_) RenderTexturePool::Of(engine()).ReleaseTemporary(renderTex_);
  if (GameObject* camera = modelCam_.get()) camera->Destroy();
  if (GameObject* m = model_.get()) m->Destroy();
  renderTex_ = nullptr;
}

void MenuModelController::ModelDestroy() {
  destroyFlag = true;
  // A creation still loading compares this number after its load and gives up.
  ++generation_;
  // rawImage_ turns transparent and lets go of the texture before the pool gets it back, so it
  // cannot show what a later borrower draws there.
  if (RawImage* raw = rawImage_.get()) {
    raw->SetColor(Color(1, 1, 1, 0));
    raw->SetTexture(nullptr);
  }
  ReleaseModel();
  destroyFlag = false;
  modelTemplate_ = nullptr;
  // Cleared here rather than left to the destroyed objects, so IsModel and IsCamera are false at
  // once for the creation that ChangeModel starts next.
  model_ = nullptr;
  modelCam_ = nullptr;
  dummyCam_ = nullptr;
  modelHit_ = nullptr;
  expressionController_ = nullptr;
}

// Places the image without touching movePoint, which StandAt sets, and without the point's z,
// which the tweened moves do apply.
void MenuModelController::SetModelPoint(MovePoint p) {
  const Vec3 at = GetPoint(p);
  SetModelPoint(at.x, at.y);
}

void MenuModelController::SetModelPoint(float x, float y) {
  if (RectTransform* rt = modelImage_ ? RectTransform::Find(*modelImage_) : nullptr) rt->anchoredPosition = {x, y};
}

// A time of 0 or less puts the image there at once. Otherwise the tween starts from where the
// image stands, and its callbacks hold a Ref instead of the pointer, so they do nothing harmful if
// the image is destroyed during the move.
void MenuModelController::Tween(GameObject* image, float time, Vec3 target, Ease ease) {
  if (!image) return;
  if (time <= 0) {
    SetAnchored(*image, target);
    return;
  }
  Ref<GameObject> ref(image);
  Tweens::To<Vec3>(
      engine(), [ref] { return ref ? AnchoredOf(*ref) : Vec3{}; },
      [ref](const Vec3& p) {
        if (GameObject* o = ref.get()) SetAnchored(*o, p);
      },
      target, time)
      .SetEase(ease)
      .SetTarget(image);
}

// Moves and moves in share the quint curve, moves out take the gentler cubic one. None of them
// updates movePoint, so Describe goes on naming the point set before.
void MenuModelController::ModelMove(float time, float x, float y, float z) { Tween(modelImage_.get(), time, {x, y, z}, Ease::InOutQuint); }
void MenuModelController::ModelMove(float time, MovePoint p) { Tween(modelImage_.get(), time, GetPoint(p), Ease::InOutQuint); }
void MenuModelController::ModelMoveIn(float time, float x, float y, float z) { ModelMove(time, x, y, z); }
void MenuModelController::ModelMoveIn(float time, MovePoint p) { ModelMove(time, p); }
void MenuModelController::ModelMoveOut(float time, float x, float y, float z) { Tween(modelImage_.get(), time, {x, y, z}, Ease::InOutCubic); }
void MenuModelController::ModelMoveOut(float time, MovePoint p) { Tween(modelImage_.get(), time, GetPoint(p), Ease::InOutCubic); }

Task<void> MenuModelController::SetLipSync() {
  auto* mouth = OnModel<ModelAudioMouthInput>();
  if (!mouth) co_return;
  // The mouth is detached first, so it does not follow the old source while waiting for the new
  // one. The model may be destroyed during the wait; the Ref then ends it.
  mouth->SetSource(nullptr);
  Ref<ModelAudioMouthInput> input(mouth);
  co_await Until([this, input] {
    const SoundManager* sound = SoundManager::InScene(engine());
    return !input || (sound && sound->GetAudioSource());
  });
  if (!input) co_return;
  input->SetSource(SoundManager::InScene(engine())->GetAudioSource());
}

void MenuModelController::MotionChange(int motionNumber) {
  if (auto* motion = OnModel<MotionManager>()) motion->SetMotion(motionNumber);
}

bool MenuModelController::CheckDefaultMotion() const {
  const auto* motion = OnModel<MotionManager>();
  return motion && motion->CheckDefaultMotion();
}

void MenuModelController::ModelExpressionChange(int expressionNumber) {
  if (!IsModel()) return;
  expressionController_ = OnModel<ModelExpressionController>();
  if (ModelExpressionController* e = expressionController_.get()) e->currentExpressionIndex = expressionNumber;
}

// Values other than 0 and 1 are ignored, as in SetEndMotion and SetSplitVoicePlay. Turning the
// loop off also restarts the animation, while turning it on just sets the flag.
void MenuModelController::SetAnimationLoop(int loop) {
  auto* motion = OnModel<MotionManager>();
  if (!motion || (loop != 0 && loop != 1)) return;
  motion->LoopFlag(loop == 1);
  if (loop == 0) motion->AnimationRestart();
}

void MenuModelController::SetEndMotion(int end) {
  auto* motion = OnModel<MotionManager>();
  if (motion && (end == 0 || end == 1)) motion->EndFlag(end == 1);
}

void MenuModelController::SetSplitVoicePlay(int flag) {
  auto* motion = OnModel<MotionManager>();
  if (motion && (flag == 0 || flag == 1)) motion->SplitVoicePlay(flag == 1);
}

void MenuModelController::SetSplitEndMotion() {
  if (auto* motion = OnModel<MotionManager>()) motion->SetSplitEndTiming();
}

void MenuModelController::StartEndMotion() {
  if (auto* motion = OnModel<MotionManager>()) motion->SetEndMotion();
}

void MenuModelController::SetCheekParameter(int fade) {
  if (auto* cheek = OnModel<SetModelParameter>()) cheek->SetCheekFade(fade);
}

// Runs through the accessory types, the last one included. CreateModel calls it so that a fresh
// model has its accessories initialised before it is drawn.
void MenuModelController::AccesaryDisplay() {
  auto* accessories = OnModel<SetAccessories>();
  if (!accessories) return;
  for (int type = SetAccessories::kFirstType; type <= SetAccessories::kLastType; ++type) accessories->AccesaryInit(type);
}

void MenuModelController::AccesarySelect(int type, int id) {
  if (auto* accessories = OnModel<SetAccessories>()) accessories->ChangeAccesary(type, id);
}

void MenuModelController::RemoveAccessary(int type) {
  if (auto* accessories = OnModel<SetAccessories>()) accessories->RemoveAccessary(type);
}

// Acts on the image shown now and leaves the opacity field alone, so the next creation goes back
// to the field's value.
void MenuModelController::SetModelOpacity(int fade) {
  RawImage* raw = rawImage_.get();
  if (!raw || (fade != 0 && fade != 1)) return;
  raw->SetColor(Color(1, 1, 1, fade == 1 ? 1.0f : 0.0f));
}

// Gives a screen its own view of the model by sharing the texture, with no second model or camera.
// Returns null before OnEnable has loaded the template. Without a model the texture is still null,
// and CreateModel fills it in later. From here on rawImage_ is the new image, until
// NewModelImageDestroy hands that role back.
GameObject* MenuModelController::NewModelImageCreateRet(GameObject& parent, float sizeX, float sizeY, float posX,
                                                        float posY, float posZ) {
  if (!imageTemplate_) return nullptr;
  GameObject& image = imageTemplate_->Instantiate(&parent);
  if (RectTransform* rt = RectTransform::Find(image)) {
    rt->sizeDelta = {sizeX, sizeY};
    rt->anchoredPosition = {posX, posY};
  }
  image.transform().localPosition.z = posZ;
  newModelImage_ = &image;
  rawImage_ = image.GetComponent<RawImage>();
  if (RawImage* raw = rawImage_.get()) raw->SetTexture(renderTex_);
  image.SetActive(true);
  // First among its siblings, it is drawn behind the rest of the screen's layout.
  image.SetAsFirstSibling();
  return &image;
}

void MenuModelController::NewModelImageCreate(GameObject& parent, float sizeX, float sizeY, float posX, float posY,
                                              float posZ) {
  NewModelImageCreateRet(parent, sizeX, sizeY, posX, posY, posZ);
}

void MenuModelController::NewModelImageCreate(GameObject& parent, float sizeX, float sizeY, MovePoint p) {
  const Vec3 at = GetPoint(p);
  NewModelImageCreateRet(parent, sizeX, sizeY, at.x, at.y, at.z);
}

void MenuModelController::NewModelMove(float time, float x, float y, float z) {
  Tween(newModelImage_.get(), time, {x, y, z}, Ease::InOutQuint);
}

void MenuModelController::NewModelMove(float time, MovePoint p) { Tween(newModelImage_.get(), time, GetPoint(p), Ease::InOutQuint); }

void MenuModelController::NewModelImageDestroy() {
  if (GameObject* image = newModelImage_.get()) image->Destroy();
  newModelImage_ = nullptr;
  // Opacity changes go to the main image again. It is given the current texture, or null when
  // there is no model.
  rawImage_ = RawImageOf(modelImage_.get());
  if (RawImage* raw = rawImage_.get()) raw->SetTexture(renderTex_);
}

std::string MenuModelController::Describe() const {
  if (!IsModel()) return fmt::format("no model, point {}", NameOf(movePoint));
  return fmt::format("model {} at point {}", model_->name(), NameOf(movePoint));
}

}  // namespace nk
