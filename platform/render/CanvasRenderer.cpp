/*
 * Draws an engine's canvases and 2D models into a target, repainting just what changed. Render
 * first draws the cameras that fill textures, then walks the screen's canvases from the bottom up:
 * Visit carries frame, alpha and clip down the tree, Emit and its helpers append triangles to
 * building_, and Close makes items of them. Draw compares the finished list with the target's last
 * one and repaints the damaged regions. These steps share building_, the build size and
 * buildingInto_, so one list is built at a time. Frames have y upward and targets downward, hence
 * height - y throughout.
 */
#include "platform/render/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Painting.h"
#include "platform/canvas/LiveTexture.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/canvas/Text.h"
#include "platform/core/Affine2.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/font/FontLocator.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/WorldQuad.h"
#include "platform/model2d/ModelDrawable.h"
#include "platform/model2d/ModelSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SoftwareGeometry.h"
#include "platform/render/TriangleRasteriser.h"
#include "platform/text/Utf16.h"

namespace nk {

namespace {

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128. Values outside 0 to 1 are clamped
// first, as the cast to a byte would wrap.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The extra alpha is multiplied in before the clamp, so a colour alpha of 2 under a group alpha of
// 0.5 comes out full.
SDL_Color ToSdl(Color c, float alpha) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)}; }

// The whole-pixel box of a frame's rectangle in target pixels (y downward).
SDL_Rect TargetBox(const UiFrame& frame, int targetHeight) {
  // All four corners are projected because the frame may be turned or mirrored. The result is the
  // upright box around them, which is larger than a rectangle turned by an odd angle.
  const Rect r = frame.rect;
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (Vec2 corner : {r.min(), Vec2(r.x, r.y + r.height), r.max(), Vec2(r.x + r.width, r.y)}) {
    const Vec2 p = frame.ToScreen(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, static_cast<float>(targetHeight) - p.y), maxY = std::max(maxY, static_cast<float>(targetHeight) - p.y);
  }
  // Edges are rounded, not the size, so rectangles that share an edge meet without gap or overlap:
  // 10.4 to 20.6 becomes 10 to 21, and a neighbour from 20.6 starts at 21.
  const int x0 = static_cast<int>(std::lround(minX)), y0 = static_cast<int>(std::lround(minY));
  return {x0, y0, std::max(0, static_cast<int>(std::lround(maxX)) - x0), std::max(0, static_cast<int>(std::lround(maxY)) - y0)};
}

// No tolerance: corners that two triangles share come out bit for bit equal when their inputs are
// equal.
bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }

// A colour times a texel, as the renderers modulate them.
SDL_Color Tinted(SDL_Color c, Rgba8 t) {
  // The texel is often a Resolved's tint, which holds the colour of a texture that has just one.
  return {Modulated(c.r, t.r), Modulated(c.g, t.g), Modulated(c.b, t.b), Modulated(c.a, t.a)};
}

// The code point whose glyph quad k shows; 0 for none (a line break, the second half of a
// pair).
char32_t CodePointAt(const std::u16string& units, std::size_t k) {
  const char16_t c = units[k];
  // A low half draws nothing, since its high half has already given the whole code point; a stray
  // one vanishes too.
  if (c == u'\n' || IsLowSurrogate(c)) return 0;
  // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high half without its
  // partner shows the replacement character.
  if (IsHighSurrogate(c)) {
    if (k + 1 < units.size() && IsLowSurrogate(units[k + 1]))
      return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(units[k + 1]) - 0xDC00);
    return 0xFFFD;
  }
  return c;
}

}  // namespace

// Gives null without a default face or its atlas, because AtlasFor falls back on that atlas for
// families it cannot load.
std::unique_ptr<CanvasRenderer> CanvasRenderer::Create(SDL_Renderer* renderer, std::string* error) {
  auto face = FontLocator::Find({}, error);
  if (!face) return nullptr;
  auto atlas = GlyphAtlas::Create(renderer, *face, error);
  if (!atlas) return nullptr;
  return std::unique_ptr<CanvasRenderer>(new CanvasRenderer(renderer, std::move(atlas)));
}

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, std::unique_ptr<GlyphAtlas> atlas)
    : renderer_(renderer), textures_(renderer) {
  // The default atlas goes in under the key that AtlasFor's fallback looks up with at(), which
  // would throw if it were missing.
  atlases_.emplace(std::string(), std::move(atlas));
  SDL_RendererInfo info;
  // A renderer whose info cannot be read counts as not software, which leaves out the rasteriser
  // and the tinted copies.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Atlases are made on a family's first use. A family that fails is stored as null, so the search
// and its warning are not repeated for each text of each frame.
GlyphAtlas& CanvasRenderer::AtlasFor(const std::string& family) {
  auto it = atlases_.find(family);
  if (it != atlases_.end()) return it->second ? *it->second : *atlases_.at(std::string());
  std::string error;
  std::unique_ptr<GlyphAtlas> atlas;
  if (auto face = FontLocator::Find(family, &error)) atlas = GlyphAtlas::Create(renderer_, *face, &error);
  if (!atlas) Log::Warning("Font \"{}\" drawn in the default face: {}", family, error);
  // Taken before the move empties the unique_ptr.
  GlyphAtlas* found = atlas.get();
  atlases_.emplace(family, std::move(atlas));
  return found ? *found : *atlases_.at(std::string());
}

CanvasRenderer::~CanvasRenderer() = default;

// Returns whether anything was drawn into the target. Textures come before the screen's Draw,
// because the screen's items sample them; textures whose models are drawn straight into the screen
// are put off until the screen's list shows whether they are needed.
bool CanvasRenderer::Render(Engine& engine, RenderTarget& target) {
  stats_ = {};
  engine_ = &engine;
  workers_ = &engine.workers();
  for (auto& [family, atlas] : atlases_)
    if (atlas) atlas->BeginFrame();
  textures_.Sweep();
  ++frame_;
  modelDraws_ = 0;
  // Runs after frame_ has advanced: an entry last used in frame 9 survives frame 10, where it can
  // be compared with, and goes in frame 11.
  std::erase_if(shownModels_, [&](const auto& entry) { return entry.second.frame + 1 < frame_; });
  // The map is keyed by address, so an entry must not outlive its texture and be found by another
  // one made at the same place.
  std::erase_if(cameraTargets_, [](const auto& entry) { return entry.second.owner.expired(); });
  const CanvasRegistry& registry = CanvasRegistry::Of(engine);
  // The canvases' cameras, then the others that draw into a texture (the models' cameras).
  std::vector<Camera*> cameras = registry.TextureCameras();
  for (Camera* camera : registry.Cameras())
    if (camera->drawsToTexture() && std::find(cameras.begin(), cameras.end(), camera) == cameras.end())
      cameras.push_back(camera);
  // Collected before the partition below and before TargetOf, which both ask ShownByQuad.
  quadTextures_.clear();
  for (const WorldQuad* quad : ModelSystem::Of(engine).quads())
    if (const auto* shown = dynamic_cast<const RenderTexture*>(quad->texture.get())) quadTextures_.push_back(shown);
  // Cameras whose textures world quads show go first, so that a camera drawing such a quad finds
  // this frame's picture. The others keep their order.
  std::stable_partition(cameras.begin(), cameras.end(), [&](const Camera* camera) { return ShownByQuad(*camera); });
  for (Camera* camera : cameras) {
    CameraTarget& entry = TargetOf(engine, *camera);
    // Cleared each frame; Resolve sets it again if something shows the texture itself instead of
    // its models.
    entry.wanted = false;
    if (!entry.inPlace) RenderCamera(engine, *camera);
  }
  // Null stands for the screen, which lets ShownPositions hold poses back and lets Resolve show
  // any camera's texture.
  buildingInto_ = nullptr;
  Build(registry.RootCanvasesTopFirst(), target, kScreenClearColor, building_);
  // Needs the finished list, since it looks at each item's colour and bounds, and must come before
  // Draw compares and draws it.
  UseTintedCopies(building_);
  // The models' textures that the screen shows as textures after all.
  for (Camera* camera : cameras)
    if (const auto it = cameraTargets_.find(camera->targetTexture.get()); it != cameraTargets_.end() && it->second.wanted)
      RenderCameraAside(engine, *camera);
  // Outside a frame there is no engine, so lists built later for a pixel read do not draw models
  // in place.
  engine_ = nullptr;
  return Draw(target, building_, kScreenClearColor);
}

// Finds or makes the entry of a camera's texture and brings its camera and inPlace up to date. It
// is called again within a frame, so it leaves the version and the wanted flag of a known texture
// alone.
CanvasRenderer::CameraTarget& CanvasRenderer::TargetOf(Engine& engine, Camera& camera) {
  const std::shared_ptr<RenderTexture>& texture = camera.targetTexture;
  CameraTarget& entry = cameraTargets_[texture.get()];
  // True for an entry just created and for one left by a dead texture at the same address; both
  // start afresh.
  if (entry.owner.lock() != texture) {
    entry = CameraTarget{};
    entry.owner = texture;
    entry.clearColor = camera.backgroundColor;
    // Reading the pixels draws a texture that is drawn in place first.
    texture->SetReader(
        [this, engine = &engine, key = texture.get()] {
          // Looked up again at read time, as the entry may have been erased or replaced since the
          // reader was set. A texture without an entry or a target reads as a blank bitmap of its
          // size.
          const auto it = cameraTargets_.find(key);
          if (it == cameraTargets_.end()) return Bitmap(key->width(), key->height());
          if (Camera* drawer = it->second.camera.get(); drawer && it->second.inPlace) {
            workers_ = &engine->workers();
            RenderCameraAside(*engine, *drawer);
          }
          return it->second.target ? it->second.target->ReadPixels() : Bitmap(key->width(), key->height());
        },
        LifeToken());
  }
  entry.camera = &camera;
  // The texture holds nothing but models when its background is clear and the camera has no
  // canvases. Those models can then be drawn directly where an image shows the texture, saving a
  // full target. A quad needs the texture itself, so that case is left out.
  entry.inPlace = camera.backgroundColor.a <= 0 && camera.orthographicSize > 0 && !ShownByQuad(camera) &&
                  CanvasRegistry::Of(engine).RootCanvasesTopFirst(camera).empty();
  return entry;
}

bool CanvasRenderer::ShownByQuad(const Camera& camera) const {
  return std::find(quadTextures_.begin(), quadTextures_.end(), camera.targetTexture.get()) != quadTextures_.end();
}

// Makes the target once and keeps it; on failure it logs and returns false, and the caller decides
// whether to try again.
bool CanvasRenderer::MakeTarget(CameraTarget& entry, const RenderTexture& texture, const std::string& cameraName) {
  if (entry.target) return true;
  std::string error;
  entry.target = RenderTarget::Create(renderer_, texture.width(), texture.height(), &error);
  if (!entry.target) Log::Error("Camera \"{}\": {}", cameraName, error);
  return entry.target != nullptr;
}

// Draws one camera's texture: the models first, then the camera's canvases over them.
void CanvasRenderer::RenderCamera(Engine& engine, Camera& camera) {
  const std::shared_ptr<RenderTexture>& texture = camera.targetTexture;
  CameraTarget& entry = TargetOf(engine, camera);
  // A target that could not be made is not tried again every frame.
  if (!entry.target && entry.version == 0) return;
  if (!MakeTarget(entry, *texture, camera.name())) {
    // Version 0 together with no target marks the failure that the test above looks for.
    entry.version = 0;
    return;
  }
  // The lists are compared by their items, which do not include the clear colour, so a new colour
  // must force a full repaint.
  if (entry.clearColor != camera.backgroundColor) {
    entry.clearColor = camera.backgroundColor;
    entry.target->Invalidate();
  }
  // Set before Build, so that an image of this very texture met on the way is skipped by Resolve.
  buildingInto_ = texture.get();
  Build(CanvasRegistry::Of(engine).RootCanvasesTopFirst(camera), *entry.target, entry.clearColor, building_,
        [&] {
          const Affine2 identity;
          EmitModels(engine, camera, entry.target->width(), entry.target->height(), identity,
                     SDL_Rect{0, 0, entry.target->width(), entry.target->height()}, {255, 255, 255, 255}, {});
        });
  UseTintedCopies(building_);
  // The version rises just when pixels changed. Items showing the texture carry it, so an
  // unchanged texture causes no damage where it is shown.
  if (Draw(*entry.target, building_, entry.clearColor)) ++entry.version;
}

// Draws a camera while another list is built or waiting to be drawn. RenderCamera overwrites
// building_, the build size and buildingInto_, so all of them are put aside and restored; without
// that the screen's list would be lost.
void CanvasRenderer::RenderCameraAside(Engine& engine, Camera& camera) {
  std::swap(building_, aside_);
  const RenderTexture* into = buildingInto_;
  const int width = buildWidth_, height = buildHeight_;
  RenderCamera(engine, camera);
  buildingInto_ = into;
  buildWidth_ = width, buildHeight_ = height;
  std::swap(building_, aside_);
}

// Fills the list from the lowest canvas to the topmost. Visit and Close append to building_
// directly, so callers pass that as out; beneath runs before the canvases, which puts its
// triangles under them.
void CanvasRenderer::Build(const std::vector<Canvas*>& topFirst, const RenderTarget& target, Color clearColor,
                           DrawList& out, const std::function<void()>& beneath) {
  out.Clear(target.width(), target.height(), clearColor.a >= 1);
  buildWidth_ = target.width();
  buildHeight_ = target.height();
  if (beneath) beneath();
  // Stands for no clip. It reaches about a million pixels each way and stays far from the int
  // limits, so x + w cannot overflow.
  const SDL_Rect everything{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
  // The list comes top first, but painting needs the bottom first.
  for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) {
    const GameObject& root = (*it)->gameObject();
    // Groups above the canvas still rule over it, and so do the masks above a nested one.
    const float alpha = root.parent() ? CanvasGroup::AlphaOf(*root.parent()) : 1;
    SDL_Rect clip = everything;
    // Visit passes over such canvases when it meets them in their parent's tree, so the masks
    // above are gathered here. An empty clip drops the canvas whole.
    if ((*it)->sortsApart() && !ClipOfMasksAbove(root, clip)) continue;
    Visit(root, (*it)->TreeFrame(), alpha, clip);
  }
}

// Starts at the parent, because Visit applies the object's own clip. Returns false as soon as
// nothing is left to show.
bool CanvasRenderer::ClipOfMasksAbove(const GameObject& object, SDL_Rect& clip) const {
  for (const GameObject* o = object.parent(); o; o = o->parent()) {
    const RectTransform* rt = RectTransform::Find(*o);
    if (!rt || !rt->clipsSubtree()) continue;
    const SDL_Rect box = TargetBox(rt->Frame(), buildHeight_);
    if (!SDL_IntersectRect(&clip, &box, &clip)) return false;
  }
  return true;
}

// Draws an object and then its children, so children lie over their parent and later siblings over
// earlier ones. The clip is passed by value: narrowing it here reaches the subtree but not the
// siblings.
void CanvasRenderer::Visit(const GameObject& object, const UiFrame& frame, float parentAlpha, SDL_Rect clip) {
  // The groups on this object, as CanvasGroup::AlphaOf counts them.
  float own = 1;
  bool ignoreParents = false;
  for (const auto& c : object.components()) {
    auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (!group || !group->enabled() || group->destroyed()) continue;
    own *= group->alpha();
    ignoreParents = ignoreParents || group->ignoreParentGroups;
  }
  // With a parent alpha of 0.5 and an own alpha of 0.8 the result is 0.4, or 0.8 if a group here
  // ignores its parents.
  const float alpha = ignoreParents ? own : parentAlpha * own;
  const RectTransform* rt = RectTransform::Find(object);
  if (rt && rt->clipsSubtree()) {
    const SDL_Rect box = TargetBox(frame, buildHeight_);
    // Clips are whole-pixel upright boxes, so a turned mask cuts to the box around it. If nothing
    // is left, the subtree is skipped.
    if (!SDL_IntersectRect(&clip, &box, &clip)) return;
  }
  Graphic* graphic = rt ? rt->graphic() : nullptr;
  // Alpha 0 stops this graphic but not the walk below, since a group further down may ignore its
  // parents and show.
  if (graphic && graphic->isActiveAndEnabled() && !graphic->destroyed() && alpha > 0) Emit(*graphic, frame, alpha, clip);
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = object.GetChild(i);
    if (!child.activeInHierarchy() || child.destroyed()) continue;
    const RectTransform* childRect = RectTransform::Find(child);
    // Drawn in its own place among the root canvases.
    if (childRect && childRect->canvas() && childRect->canvas()->sortsApart()) continue;
    Visit(child, RectTransform::ChildFrame(frame, childRect, child.transform()), alpha, clip);
  }
}

// Says how to draw a texture. A result with skip draws nothing; one without a texture is a plain
// colour held in tint, white by default; picture is set when the texels are in memory, which
// CloseByOpacity and the rasteriser need.
CanvasRenderer::Resolved CanvasRenderer::Resolve(const std::shared_ptr<Texture>& texture) {
  if (!texture) return {};
  // A live texture stands for whatever frame it has now, which is resolved in its place.
  if (const auto* live = dynamic_cast<const LiveTexture*>(texture.get())) return Resolve(live->frame());
  if (auto pixels = std::dynamic_pointer_cast<PixelTexture>(texture)) {
    const TextureCache::Uploaded uploaded = textures_.Get(pixels);
    // A picture of a single colour is drawn without its texture, the colour moved into the tint.
    if (uploaded.uniform) return {nullptr, 0, nullptr, false, uploaded.opaque, *uploaded.uniform};
    if (!uploaded.texture) return {};
    return {pixels.get(), 0, uploaded.texture, false, uploaded.opaque, {255, 255, 255, 255}, uploaded.scaleMode,
            pixels.get()};
  }
  if (auto* target = dynamic_cast<const RenderTexture*>(texture.get())) {
    // A camera's texture cannot show inside itself.
    if (target == buildingInto_) return {nullptr, 0, nullptr, true};
    auto it = cameraTargets_.find(target);
    // No camera has drawn this texture, so there is nothing to show; white would be wrong here.
    if (it == cameraTargets_.end()) return {nullptr, 0, nullptr, true};
    CameraTarget& entry = it->second;
    std::uint64_t version = entry.version;
    if (entry.inPlace && !entry.wanted) {
      // Drawn once the screen's list is built: the version it will have if that draws.
      Camera* camera = entry.camera.get();
      if (!camera || !MakeTarget(entry, *target, camera->name())) return {nullptr, 0, nullptr, true};
      entry.wanted = true;
    }
    // With version 7 the item carries 8. If the late drawing changes nothing, the next frame's
    // item carries 8 again and causes no damage; if it draws, the texture becomes 8 and the next
    // item differs.
    if (entry.inPlace) version = entry.version + 1;
    if (!entry.target) return {nullptr, 0, nullptr, true};
    // A camera's texture is taken as not opaque whatever its clear colour, so it is blended.
    return {target, version, entry.target->texture(), false, false, {255, 255, 255, 255},
            target->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear};
  }
  // A texture without pixels here: drawn as white, as a missing texture is.
  return {};
}

// Appends the models and quads that the camera sees, as if into its texture of the given size,
// then maps them through toPixels. With the identity that is the texture itself; EmitModelsInPlace
// passes a map to the screen.
void CanvasRenderer::EmitModels(Engine& engine, const Camera& camera, int textureWidth, int textureHeight,
                                const Affine2& toPixels, const SDL_Rect& clip, Rgba8 tint, ModelFade fade) {
  // Written so that NaN is refused along with zero and negative sizes, which would break the
  // division below.
  if (!(camera.orthographicSize > 0)) return;
  const ModelSystem* system = &ModelSystem::Of(engine);
  // World units to texture pixels (y downward) through the camera's orthographic view.
  const Affine2 view = Affine2::World(camera.gameObject());
  const float width = static_cast<float>(textureWidth), height = static_cast<float>(textureHeight);
  // The orthographic size is half the view's height: 5 units in a texture 1000 high give 1000 / 10
  // = 100 pixels a unit.
  const float scale = height / (2 * camera.orthographicSize);
  // The camera's own position lands in the middle. At scale 100, with the camera at (2, 3) and a
  // texture of 800 by 1000, point (2, 3) gives x = 200 + 400 - 200 = 400 and y = -300 + 500 + 300
  // = 500. The camera's turn and scale are not used.
  const Affine2 toTarget =
      toPixels * Affine2{scale, 0, 0, -scale, width / 2 - view.tx * scale, height / 2 + view.ty * scale};
  auto& vertices = building_.vertices();
  for (LayeredModel* model : system->models()) {
    if (camera.Culls(model->layer)) continue;
    const Affine2 modelToPixels = toTarget * Affine2::World(model->gameObject());
    const ModelPose& pose = model->pose();
    const ModelDescription& description = model->description();
    const std::vector<ModelDrawable*>& drawables = model->drawables();
    // The drawables drawn and where their pose puts their vertices, then where they are drawn.
    modelParts_.clear();
    // Two passes: positions are gathered for the whole model first, because ShownPositions decides
    // for all its parts at once whether to draw this pose or the previous one.
    posed_.clear();
    for (int index : pose.drawOrder) {
      const std::size_t i = static_cast<std::size_t>(index);
      const ModelDrawablePose& drawn = pose.drawables[i];
      if (!drawn.visible || drawn.opacity <= 0 || !drawables[i] || !drawables[i]->mainTexture()) continue;
      Resolved resolved = Resolve(drawables[i]->mainTexture());
      if (resolved.skip) continue;
      if (!resolved.texture) resolved.opaque = true;
      modelParts_.emplace_back(i, resolved);
      const Vec2* mesh = pose.vertices.data() + pose.firstVertex[i];
      // Indices are expanded, as the draw list holds plain triangles with no index buffer.
      for (std::uint16_t k : description.drawables()[i].indices) {
        const Vec2 p = modelToPixels.Apply(mesh[k]);
        posed_.push_back({p.x, p.y});
      }
    }
    // The pointer walks the positions in the order the first pass pushed them: part by part, index
    // by index. The result has as many as posed_, held or not, so both loops must go on visiting
    // the same indices.
    const SDL_FPoint* at = ShownPositions(*model).data();
    for (const auto& [i, resolved] : modelParts_) {
      const ModelDrawableInfo& info = description.drawables()[i];
      // The drawable's colour and opacity, then the colour of a one-colour texture, then the tint
      // of the image showing the models.
      const SDL_Color color = Tinted(Tinted(ToSdl(info.color, pose.drawables[i].opacity), resolved.tint), tint);
      const int first = static_cast<int>(vertices.size());
      for (std::uint16_t k : info.indices) {
        const SDL_FPoint p = *at++;
        SDL_Color c = color;
        // The fade is a plane over target pixels, evaluated at the vertex and clamped, and scales
        // the alpha already there.
        if (fade.on) c.a = Channel(static_cast<float>(c.a) / 255.0f * std::clamp(fade.x * p.x + fade.y * p.y + fade.at0, 0.0f, 1.0f));
        vertices.push_back({p, c, {info.uvs[k].x, info.uvs[k].y}});
      }
      // Each drawable becomes its own item, keeping the pose's draw order.
      Close(resolved, clip, first);
    }
  }
  // World quads over the models: two triangles, the texture's top row at the quad's top.
  static constexpr Vec2 kCorners[6] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
  for (const WorldQuad* quad : system->quads()) {
    if (camera.Culls(quad->layer) || quad->color.a <= 0) continue;
    // A quad showing the very texture being drawn comes back with skip set.
    Resolved resolved = Resolve(quad->texture);
    if (resolved.skip) continue;
    if (!resolved.texture) resolved.opaque = true;
    const Affine2 quadToPixels = toTarget * Affine2::World(quad->gameObject());
    const SDL_Color color = Tinted(Tinted(ToSdl(quad->color, 1), resolved.tint), tint);
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : kCorners) {
      const Vec2 p = quadToPixels.Apply(corner);
      SDL_Color c = color;
      if (fade.on) c.a = Channel(static_cast<float>(c.a) / 255.0f * std::clamp(fade.x * p.x + fade.y * p.y + fade.at0, 0.0f, 1.0f));
      // Texture coordinates follow from the corner: (-0.5, 0.5), the upper left, gives (0, 0), and
      // (0.5, -0.5) gives (1, 1).
      vertices.push_back({{p.x, p.y}, c, {corner.x + 0.5f, 0.5f - corner.y}});
    }
    Close(resolved, clip, first);
  }
}

// Gives the positions to draw: the new ones, or the last drawn if the model has moved too little
// or too soon to be worth a repaint. Held positions leave the items unchanged and so cause no
// damage.
const std::vector<SDL_FPoint>& CanvasRenderer::ShownPositions(const LayeredModel& model) {
  // Only the screen holds poses back: a camera's texture is read as it is (a share's capture).
  if (modelMotion_.stepPixels <= 0 || buildingInto_ || !engine_) return posed_;
  // One model can be drawn several times in a frame, once for each box of an image, so the count
  // of draws is part of the key. If the count shifts, a new entry starts out with the current
  // pose.
  ShownModel& entry = shownModels_[{&model, modelDraws_++}];
  entry.frame = frame_;
  const double now = engine_->time().unscaledTime;
  // Differing from the last frame's pose, not from the drawn one. Once a model comes to rest this
  // is false and its exact final pose is drawn, so it does not stay up to a step away.
  const bool moving = entry.shown.size() == posed_.size() && entry.latest.size() == posed_.size() &&
                      std::memcmp(entry.latest.data(), posed_.data(), posed_.size() * sizeof(SDL_FPoint)) != 0;
  entry.latest = posed_;
  // How far the model's farthest vertex is from where it was drawn: the model as a whole, so
  // that its parts never part.
  float farthest = 0;
  for (std::size_t k = 0; moving && k < posed_.size(); ++k) {
    const float dx = posed_[k].x - entry.shown[k].x, dy = posed_[k].y - entry.shown[k].y;
    farthest = std::max(farthest, dx * dx + dy * dy);
  }
  farthest = std::sqrt(farthest);
  // A frame up to a quarter of the interval early counts as due: the loop's frames jitter.
  const bool early = modelMotion_.slowPerSecond > 0 && now - entry.drawnAt < 0.75 / modelMotion_.slowPerSecond;
  // With slowPerSecond at 30, a frame less than 25 ms after the last drawing is early. Moves under
  // stepPixels are held, early ones under fastPixels too; a faster move is drawn at once.
  const bool hold = moving && (farthest < modelMotion_.stepPixels || (early && farthest < modelMotion_.fastPixels));
  if (hold) return entry.shown;
  entry.shown = posed_;
  entry.drawnAt = now;
  return entry.shown;
}

// Draws the camera's models straight into the list being built, where the image would show their
// texture. Returns true when done, also if there is nothing to show, and false when the caller
// must show the texture instead.
bool CanvasRenderer::EmitModelsInPlace(RawImage& raw, const CameraTarget& entry, const UiFrame& frame,
                                       float alpha, const SDL_Rect& clip) {
  Camera* camera = entry.camera.get();
  // Drawn over each other at part alpha, the parts would show through: an image faded as a
  // whole shows the texture.
  if (!camera || ToSdl(raw.color(), alpha).a != 255) return false;
  const std::vector<UIVertex>& mesh = raw.mesh();
  const std::size_t count = mesh.size() - mesh.size() % 3;
  if (count == 0) return true;
  const float height = static_cast<float>(buildHeight_);
  std::vector<Vec2>& screen = inPlaceCorners_;
  screen.clear();
  for (std::size_t k = 0; k < count; ++k) {
    const Vec2 p = frame.ToScreen(mesh[k].position.xy());
    screen.push_back({p.x, height - p.y});
  }
  // The image's map from texture coordinates (y downward) to target pixels, from its first
  // triangle; only upright images, whose rectangles clip as the texture's edges do.
  Vec2 t[3];
  // Flipped to y downward, so that texture coordinates run the same way as the screen points they
  // are paired with.
  for (std::size_t k = 0; k < 3; ++k) t[k] = {mesh[k].uv0.x, 1 - mesh[k].uv0.y};
  const Affine2 fromTexture = Affine2::Through(t, screen.data());
  // A triangle without area shows nothing, and its map could not place the models.
  if (fromTexture.Determinant() == 0) return true;
  // The off-diagonal terms must be nearly zero beside the scales; otherwise the image is turned or
  // sheared and an upright clip box would not match its edges.
  if (std::abs(fromTexture.b) > 1e-4f * std::abs(fromTexture.a) || std::abs(fromTexture.c) > 1e-4f * std::abs(fromTexture.d))
    return false;
  const RenderTexture& texture = *camera->targetTexture;
  // Texture pixels become fractions of the texture, then screen pixels. In a texture 1000 wide
  // shown 500 wide at x = 0, pixel 400 becomes 0.4 and then 200.
  const Affine2 toScreen =
      fromTexture * Affine2::Scale(1 / static_cast<float>(texture.width()), 1 / static_cast<float>(texture.height()));
  // Each triangle (a quad's two together) clips the models to its box, their alpha times
  // the image's there (an edge that fades), as the picture's pixels would be.
  for (std::size_t first = 0; first < count;) {
    // Six vertices are taken while six remain, otherwise the last three: 9 vertices make one box
    // of 6 and one of 3.
    const std::size_t end = std::min(count, first + (count - first >= 6 ? 6 : 3));
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool opaque = true;
    for (std::size_t k = first; k < end; ++k) {
      minX = std::min(minX, screen[k].x), maxX = std::max(maxX, screen[k].x);
      minY = std::min(minY, screen[k].y), maxY = std::max(maxY, screen[k].y);
      opaque = opaque && ToSdl(mesh[k].color, alpha).a == 255;
    }
    // Edges are rounded as in TargetBox, so neighbouring boxes meet without a seam and no model
    // pixel is blended twice.
    const int x0 = static_cast<int>(std::lround(minX)), y0 = static_cast<int>(std::lround(minY));
    SDL_Rect box{x0, y0, static_cast<int>(std::lround(maxX)) - x0, static_cast<int>(std::lround(maxY)) - y0};
    // Red, green and blue come from the first corner for the whole box; just the alpha varies
    // across it.
    const SDL_Color colour = ToSdl(mesh[first].color, alpha);
    if (SDL_IntersectRect(&box, &clip, &box)) {
      ModelFade fade;
      if (!opaque) {
        // Alpha as a plane over the target through the first triangle's corners.
        Vec2 alphas[3];
        for (std::size_t k = 0; k < 3; ++k)
          alphas[k] = {static_cast<float>(ToSdl(mesh[first + k].color, alpha).a) / 255.0f, 0};
        // Alpha is put in the x output, so the plane is a * x + c * y + tx. Alpha 0 at x = 100 and
        // 1 at x = 200 give a = 0.01 and tx = -1, hence 0.5 at x = 150.
        const Affine2 plane = Affine2::Through(screen.data() + first, alphas);
        fade = ModelFade{true, plane.a, plane.c, plane.tx};
      }
      // The tint's alpha is full because the fade carries the image's alpha; giving it here too
      // would apply it twice.
      EmitModels(*engine_, *camera, texture.width(), texture.height(), toScreen, box,
                 {colour.r, colour.g, colour.b, 255}, fade);
    }
    first = end;
  }
  return true;
}

// Sends a graphic to the routine for its kind. Paintings go first, as they have commands and no
// mesh; images, raw images and particles share the mesh path below, untextured if they have no
// sprite.
void CanvasRenderer::Emit(Graphic& graphic, const UiFrame& frame, float alpha, const SDL_Rect& clip) {
  if (auto* painting = dynamic_cast<Painting*>(&graphic)) return EmitPainting(*painting, frame, alpha, clip);
  const std::vector<UIVertex>& mesh = graphic.mesh();
  if (mesh.empty()) return;
  if (auto* text = dynamic_cast<Text*>(&graphic)) return EmitText(*text, mesh, frame, alpha, clip);
  Resolved resolved;
  if (auto* image = dynamic_cast<const Image*>(&graphic)) {
    if (image->sprite()) resolved = Resolve(image->sprite()->texture);
  } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
    // A texture drawn in place is replaced by its models when that works. If not, Resolve marks it
    // as wanted and Render draws it afterwards.
    if (const auto* target = dynamic_cast<const RenderTexture*>(raw->texture().get()); target && target != buildingInto_)
      if (const auto it = cameraTargets_.find(target); it != cameraTargets_.end() && it->second.inPlace && engine_ &&
                                                       EmitModelsInPlace(*raw, it->second, frame, alpha, clip))
        return;
    resolved = Resolve(raw->texture());
  } else if (auto* particles = dynamic_cast<const ParticleSystem*>(&graphic)) {
    if (particles->sprite) resolved = Resolve(particles->sprite->texture);
  }
  if (resolved.skip) return;
  auto& vertices = building_.vertices();
  const int first = static_cast<int>(vertices.size());
  const float height = static_cast<float>(buildHeight_);
  // Whole triangles only.
  const std::size_t count = mesh.size() - mesh.size() % 3;
  for (std::size_t i = 0; i < count; ++i) {
    const UIVertex& v = mesh[i];
    const Vec2 p = frame.ToScreen(v.position.xy());
    vertices.push_back({{p.x, height - p.y}, Tinted(ToSdl(v.color, alpha), resolved.tint), {v.uv0.x, 1 - v.uv0.y}});
  }
  // Untextured: a plain colour, opaque where its alpha is full.
  if (!resolved.texture) resolved.opaque = true;
  // The texture as a whole has see-through texels, but single quads may not.
  if (resolved.picture && !resolved.opaque) return CloseByOpacity(resolved, clip, first);
  Close(resolved, clip, first);
}

// Splits a mesh of quads into items that sample opaque texels alone and items that do not. A
// picture with clear corners and a solid middle then needs blending for its corners only.
void CanvasRenderer::CloseByOpacity(Resolved texture, const SDL_Rect& clip, int firstVertex) {
  auto& vertices = building_.vertices();
  const std::size_t first = static_cast<std::size_t>(firstVertex);
  const std::size_t count = vertices.size() - first;
  // Anything that is not a row of six-vertex quads stays one item.
  if (count < 6 || count % 6 != 0) return Close(texture, clip, firstVertex);
  const PixelTexture& picture = *texture.picture;
  const float width = static_cast<float>(picture.width()), height = static_cast<float>(picture.height());
  // Whether the quad at v (corners 0, 1, 2, 2, 3, 0) samples opaque texels only: those its
  // texture coordinates span, and one more on each side, which linear sampling reaches.
  auto opaque = [&](const SDL_Vertex* v) {
    // Six vertices of another shape may not cover the box of their coordinates as a quad does, so
    // they count as not opaque.
    if (!SamePoint(v[2].position, v[3].position) || !SamePoint(v[0].position, v[5].position)) return false;
    float u0 = INFINITY, t0 = INFINITY, u1 = -INFINITY, t1 = -INFINITY;
    for (int k = 0; k < 6; ++k) {
      u0 = std::min(u0, v[k].tex_coord.x), u1 = std::max(u1, v[k].tex_coord.x);
      t0 = std::min(t0, v[k].tex_coord.y), t1 = std::max(t1, v[k].tex_coord.y);
    }
    // For a picture 64 wide and u from 0.25 to 0.5, texels 16 to 32 widen to 15 and 33, a
    // rectangle 18 wide.
    const int x0 = static_cast<int>(std::floor(u0 * width)) - 1, y0 = static_cast<int>(std::floor(t0 * height)) - 1;
    const int x1 = static_cast<int>(std::ceil(u1 * width)) + 1, y1 = static_cast<int>(std::ceil(t1 * height)) + 1;
    return textures_.OpaqueIn(picture, SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  };
  const bool firstOpaque = opaque(&vertices[first]);
  bool mixed = false;
  // Stops at the first quad unlike the first one, so that uniform meshes skip the copying below.
  for (std::size_t q = first + 6; q < vertices.size() && !mixed; q += 6) mixed = opaque(&vertices[q]) != firstOpaque;
  if (!mixed) {
    texture.opaque = firstOpaque;
    return Close(texture, clip, firstVertex);
  }
  // Runs of quads alike, each its own item, in their order.
  quads_.assign(vertices.begin() + firstVertex, vertices.end());
  // The quads are rebuilt in place from the copy, because Close takes an item's vertices from the
  // end of the list.
  vertices.resize(first);
  for (std::size_t q = 0; q < quads_.size();) {
    // The inner loop asks the same question of the same quad first, so at least one quad is taken
    // each time round.
    texture.opaque = opaque(&quads_[q]);
    const int runFirst = static_cast<int>(vertices.size());
    for (; q < quads_.size() && opaque(&quads_[q]) == texture.opaque; q += 6)
      vertices.insert(vertices.end(), quads_.begin() + static_cast<std::ptrdiff_t>(q),
                      quads_.begin() + static_cast<std::ptrdiff_t>(q + 6));
    Close(texture, clip, runFirst);
  }
}

// With SDL's software renderer, items of a single colour other than white are pointed at a copy of
// their texture that has the colour in its texels already, so that Draw need not modulate.
void CanvasRenderer::UseTintedCopies(DrawList& list) {
  if (!software_) return;
  for (std::size_t i = 0; i < list.items().size(); ++i) {
    const DrawItem& item = list.items()[i];
    if (!item.texture || item.rasterised) continue;
    const std::optional<SDL_Color> colour = list.OneColour(i);
    // The AND of the four channels is 255 just when each is: opaque white, which needs no copy.
    if (!colour || (colour->r & colour->g & colour->b & colour->a) == 255) continue;
    const Rgba8 tint{colour->r, colour->g, colour->b, colour->a};
    // Widened before multiplying, as the product of two ints could overflow.
    const std::int64_t drawn = static_cast<std::int64_t>(item.bounds.w) * item.bounds.h;
    // Asked by the item's key, which is a picture or an atlas. If the picture cache has no copy,
    // the atlas with that key is asked; without any the item is drawn the ordinary way.
    SDL_Texture* copy = textures_.Tinted(item.textureKey, tint, drawn);
    for (auto it = atlases_.begin(); !copy && it != atlases_.end(); ++it)
      if (it->second && it->second.get() == item.textureKey) copy = it->second->Tinted(item.texture, tint, drawn);
    list.SetTinted(i, copy);
    if (copy) ++stats_.tinted;
  }
}

// Makes one item of the vertices from firstVertex to the end of the list, so callers must append
// an item's vertices and close it before starting the next.
void CanvasRenderer::Close(const Resolved& texture, const SDL_Rect& clip, int firstVertex) {
  const std::size_t first = static_cast<std::size_t>(firstVertex);
  // SDL's software renderer copies upright quads fast; the rest its slow rasteriser would
  // draw are drawn here, where their texels are in memory.
  const bool rasterised = software_ && rasterise_ && (texture.picture || !texture.texture) &&
                          !SoftwareGeometry::CopiesOnly(building_.vertices(), first);
  // May rework the vertices, so it comes before AddItem takes them over.
  if (software_ && !rasterised) SoftwareGeometry::Shape(building_.vertices(), first);
  // If no item was added, the code below must not run, as it would mark and count the previous
  // item.
  if (!building_.AddItem(texture.key, texture.version, texture.texture, texture.opaque, texture.scaleMode, clip,
                         firstVertex)) return;
  if (rasterised) {
    building_.SetRasterised(building_.items().size() - 1, texture.picture);
    ++stats_.rasterised;
  }
  ++stats_.items;
  stats_.vertices += building_.items().back().vertexCount;
  if (building_.items().back().blend == SDL_BLENDMODE_NONE) ++stats_.unblended;
}

// Draws a label from the quads of its mesh. The mesh gives just the place, shape and colour of
// each character's cell; the pictures come from an atlas at the size they have on screen.
void CanvasRenderer::EmitText(Text& text, const std::vector<UIVertex>& mesh, const UiFrame& frame, float alpha,
                              const SDL_Rect& clip) {
  const std::u16string units = text.CodeUnits();
  if (units.empty()) return;
  const float scale = std::sqrt(frame.axisY.x * frame.axisY.x + frame.axisY.y * frame.axisY.y);
  // A font size of 24 in a frame scaled by 1.5 asks for glyphs of 36 pixels, so they are copied
  // near their own size. The frame's y axis gives the scale.
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale));
  if (pixelSize <= 0) return;
  auto& vertices = building_.vertices();
  GlyphAtlas& atlas = AtlasFor(text.font());
  SDL_Texture* current = nullptr;
  SDL_Color currentColour{};
  int first = static_cast<int>(vertices.size());
  // The atlas's generation is read when the item is closed, and the next item starts where this
  // one ends.
  auto close = [&] {
    Close(Resolved{&atlas, atlas.generation(), current}, clip, first);
    first = static_cast<int>(vertices.size());
  };
  // Quad q shows character q modulo the text's length: modifiers that copy the whole
  // stream (outlines) repeat the characters in order.
  const std::size_t quads = mesh.size() / 6;
  for (std::size_t q = 0; q < quads; ++q) {
    const char32_t cp = CodePointAt(units, q % units.size());
    if (cp == 0) continue;
    const GlyphAtlas::Glyph& glyph = atlas.Get(cp, pixelSize);
    if (!glyph.page) continue;
    // The quad's local position as an affine function of its UVs (from three corners), so
    // the glyph's picture, which reaches past the cell, follows any move or turn.
    const UIVertex& a = mesh[q * 6];
    const UIVertex& b = mesh[q * 6 + 1];
    const UIVertex& c = mesh[q * 6 + 2];
    const float du1 = b.uv0.x - a.uv0.x, dv1 = b.uv0.y - a.uv0.y;
    const float du2 = c.uv0.x - a.uv0.x, dv2 = c.uv0.y - a.uv0.y;
    const float det = du1 * dv2 - dv1 * du2;
    // Texture coordinates on one line do not determine the map, and the division below would fail.
    if (det == 0) continue;
    const Vec2 dp1 = b.position.xy() - a.position.xy(), dp2 = c.position.xy() - a.position.xy();
    // Solves dp = eu * du + ev * dv for both edges. For a cell 10 by 20 with corners at (0, 0),
    // (0, 1) and (1, 1), dp1 = (0, 20), dp2 = (10, 20) and det = -1, which gives eu = (10, 0) and
    // ev = (0, 20).
    const Vec2 eu = (dp1 * dv2 - dp2 * dv1) / det;
    const Vec2 ev = (dp2 * du1 - dp1 * du2) / det;
    // A cell without width or height shows nothing (a line cut off).
    if (eu.Length() == 0 || ev.Length() == 0) continue;
    // Where the cell's coordinates (0, 0) lie, which need not be one of the mesh's corners.
    const Vec2 origin = a.position.xy() - eu * a.uv0.x - ev * a.uv0.y;
    // One item a page and a colour (an outline's ring, then the letters), so each item is
    // of one colour, which a tinted copy of the page can draw.
    const SDL_Color colour = ToSdl(a.color, alpha);
    if (glyph.page != current || std::memcmp(&colour, &currentColour, sizeof colour) != 0) {
      if (current) close();
      current = glyph.page;
      currentColour = colour;
    }
    PushGlyph(glyph, frame, origin, eu, ev, colour);
  }
  if (current) close();
}

// Appends one glyph as two triangles. A point (u, v) of the cell lies at origin + eu * u + ev * v,
// with 0 to 1 spanning the cell.
void CanvasRenderer::PushGlyph(const GlyphAtlas::Glyph& glyph, const UiFrame& frame, Vec2 origin, Vec2 eu, Vec2 ev,
                               SDL_Color colour) {
  const float height = static_cast<float>(buildHeight_);
  const float page = static_cast<float>(GlyphAtlas::kPageSize);
  auto corner = [&](float u, float v, float tu, float tv) {
    const Vec2 p = frame.ToScreen(origin + eu * u + ev * v);
    return SDL_Vertex{{p.x, height - p.y}, colour, {tu, tv}};
  };
  // The picture centred across the cell at its own width in ems (the cell is |eu| / |ev|
  // ems wide).
  const float cellEm = eu.Length() / ev.Length();
  // A cell 10 by 20 is 0.5 em wide. A picture of 0.6 em then runs from 0.5 - 0.6 = -0.1 to 1.1,
  // past the cell on both sides, so that strokes are not cut or squeezed.
  const float left = 0.5f - glyph.widthEm / cellEm / 2, right = 0.5f + glyph.widthEm / cellEm / 2;
  const float u0 = static_cast<float>(glyph.rect.x) / page, u1 = static_cast<float>(glyph.rect.x + glyph.rect.w) / page;
  const float t0 = static_cast<float>(glyph.rect.y) / page, t1 = static_cast<float>(glyph.rect.y + glyph.rect.h) / page;
  // Page rows run downward, so the lower corners take t1, the larger coordinate.
  const SDL_Vertex lowLeft = corner(left, glyph.vBottom, u0, t1), lowRight = corner(right, glyph.vBottom, u1, t1);
  const SDL_Vertex upRight = corner(right, glyph.vTop, u1, t0), upLeft = corner(left, glyph.vTop, u0, t0);
  building_.vertices().insert(building_.vertices().end(), {lowLeft, upLeft, upRight, upRight, lowRight, lowLeft});
}

namespace {

// Colours of a painting: the primitive's times the graphic's tint and alpha.
Color Tint(Color c, Color tint, float alpha) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha}; }

}  // namespace

// Plays a painting's commands in order, with a stack of clips. Each fill and picture becomes its
// own item, a text one item for each run of glyphs on the same page.
void CanvasRenderer::EmitPainting(const Painting& painting, const UiFrame& frame, float alpha, const SDL_Rect& clip) {
  auto& vertices = building_.vertices();
  const float height = static_cast<float>(buildHeight_);
  const Color tint = painting.color();
  auto point = [&](Vec2 local) {
    const Vec2 p = frame.ToScreen(local);
    return SDL_FPoint{p.x, height - p.y};
  };
  // The whole-pixel box a local rectangle covers in the target.
  auto box = [&](const Rect& r) {
    // TargetBox measures the frame's own rectangle, so a copy with that replaced measures any
    // rectangle in the same space.
    UiFrame f = frame;
    f.rect = r;
    return TargetBox(f, buildHeight_);
  };
  // Four corners from the lower left going clockwise, as two triangles.
  auto quad = [&](Vec2 lowLeft, Vec2 upRight, SDL_Color colour, SDL_FRect uv) {
    const SDL_Vertex ll{point(lowLeft), colour, {uv.x, uv.y + uv.h}};
    const SDL_Vertex ul{point({lowLeft.x, upRight.y}), colour, {uv.x, uv.y}};
    const SDL_Vertex ur{point(upRight), colour, {uv.x + uv.w, uv.y}};
    const SDL_Vertex lr{point({upRight.x, lowLeft.y}), colour, {uv.x + uv.w, uv.y + uv.h}};
    vertices.insert(vertices.end(), {ll, ul, ur, ur, lr, ll});
  };
  // The part of a local rectangle that can show inside a clip (within a pixel): pages may
  // paint rectangles far larger than any screen, which must not become geometry that size.
  const SDL_Rect targetRect{0, 0, buildWidth_, buildHeight_};
  auto inside = [&](const Rect& r, const SDL_Rect& clipRect) -> std::optional<Rect> {
    SDL_Rect within;
    // Refusing empty rectangles here also keeps the picture branch from dividing by a zero width
    // or height.
    if (r.width <= 0 || r.height <= 0 || !SDL_IntersectRect(&clipRect, &targetRect, &within)) return std::nullopt;
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    const float x0 = static_cast<float>(within.x - 1), x1 = static_cast<float>(within.x + within.w + 1);
    const float y0 = height - static_cast<float>(within.y + within.h + 1), y1 = height - static_cast<float>(within.y - 1);
    // The clip is taken back into local space by all four corners, as a turned frame mixes x and
    // y. The box around them may keep more than shows, which the item's clip then cuts.
    for (Vec2 corner : {Vec2(x0, y0), Vec2(x0, y1), Vec2(x1, y0), Vec2(x1, y1)}) {
      Vec2 local;
      if (!frame.ToLocal(corner, local)) return std::nullopt;
      lo = Vec2(std::min(lo.x, local.x), std::min(lo.y, local.y));
      hi = Vec2(std::max(hi.x, local.x), std::max(hi.y, local.y));
    }
    const Vec2 from(std::max(r.x, lo.x), std::max(r.y, lo.y));
    const Vec2 to(std::min(r.max().x, hi.x), std::min(r.max().y, hi.y));
    if (from.x >= to.x || from.y >= to.y) return std::nullopt;
    return Rect::MinMax(from, to);
  };
  const float scale = std::sqrt(frame.axisY.x * frame.axisY.x + frame.axisY.y * frame.axisY.y);
  // The graphic's own clip lies at the bottom and stays there; each PaintClip pushes its
  // intersection with the one on top.
  std::vector<SDL_Rect> clips{clip};
  for (const PaintCommand& command : painting.commands()) {
    const SDL_Rect current = clips.back();
    if (const auto* c = std::get_if<PaintClip>(&command)) {
      SDL_Rect inner = box(c->rect);
      // An empty clip is pushed all the same, so that the matching PaintUnclip removes it and not
      // an outer one.
      if (!SDL_IntersectRect(&current, &inner, &inner)) inner = SDL_Rect{current.x, current.y, 0, 0};
      clips.push_back(inner);
      continue;
    }
    if (std::holds_alternative<PaintUnclip>(command)) {
      // An unclip without a clip is ignored, since back() needs at least one entry.
      if (clips.size() > 1) clips.pop_back();
      continue;
    }
    // Tested after the clip commands, which must keep the stack in balance even where nothing
    // shows.
    if (current.w <= 0 || current.h <= 0) continue;
    if (const auto* fill = std::get_if<PaintFill>(&command)) {
      const std::optional<Rect> shown = inside(fill->rect, current);
      if (!shown) continue;
      const int first = static_cast<int>(vertices.size());
      // Tint has already multiplied the alpha in, hence the 1.
      quad(shown->min(), shown->max(), ToSdl(Tint(fill->color, tint, alpha), 1), {});
      Close(Resolved{}, current, first);
    } else if (const auto* picture = std::get_if<PaintPicture>(&command)) {
      const std::optional<Rect> shown = inside(picture->rect, current);
      if (!shown) continue;
      const Resolved resolved = Resolve(picture->texture);
      if (resolved.skip) continue;
      // The part of the picture shown, as texture coordinates (rows from the top).
      const Rect& p = picture->rect;
      // For a picture 200 by 100 at (0, 0) of which x 50 to 150 and y 20 to 100 show, this gives x
      // 0.25, y 0, width 0.5 and height 0.8: the cut falls on the bottom rows.
      const SDL_FRect uv{(shown->x - p.x) / p.width, (p.max().y - shown->max().y) / p.height, shown->width / p.width,
                         shown->height / p.height};
      const int first = static_cast<int>(vertices.size());
      quad(shown->min(), shown->max(), Tinted(ToSdl(Tint(picture->tint, tint, alpha), 1), resolved.tint), uv);
      Resolved drawn = resolved;
      if (!drawn.texture) drawn.opaque = true;
      Close(drawn, current, first);
    } else if (const auto* text = std::get_if<PaintText>(&command)) {
      if (text->glyphs.empty()) continue;
      // A line's box: the em box on the baseline, as the atlas draws a label's cells.
      const float cellBottom = text->origin.y - (1 - GlyphAtlas::kBaselineFromTop) * text->size;
      const SDL_Rect b = box(Rect(text->origin.x, cellBottom, text->width, text->size));
      // A line wholly outside the clip is dropped before its glyphs are asked of the atlas, which
      // matters for long pages.
      if (!SDL_HasIntersection(&b, &current)) continue;
      const int pixelSize = static_cast<int>(std::lround(text->size * scale));
      if (pixelSize <= 0) continue;
      GlyphAtlas& atlas = AtlasFor(text->font);
      const SDL_Color colour = ToSdl(Tint(text->color, tint, alpha), 1);
      SDL_Texture* currentPage = nullptr;
      int first = static_cast<int>(vertices.size());
      for (const PaintGlyph& g : text->glyphs) {
        // A cell without width would make PushGlyph divide by zero.
        if (g.advance <= 0) continue;
        const GlyphAtlas::Glyph& glyph = atlas.Get(g.codePoint, pixelSize);
        if (!glyph.page) continue;
        // A line has one colour, so a change of page is the one reason to start a new item.
        if (glyph.page != currentPage) {
          if (currentPage) Close(Resolved{&atlas, atlas.generation(), currentPage}, current, first);
          currentPage = glyph.page;
          first = static_cast<int>(vertices.size());
        }
        // The cell is given directly: its lower left corner, its advance as the width and the text
        // size as the height.
        PushGlyph(glyph, frame, Vec2(text->origin.x + g.x, cellBottom), Vec2(g.advance, 0), Vec2(0, text->size), colour);
      }
      if (currentPage) Close(Resolved{&atlas, atlas.generation(), currentPage}, current, first);
    }
  }
}

// Repaints what differs between the list and the target's last frame, and returns false if nothing
// does. On return after drawing, list holds the former last frame, so its contents must not be
// used.
bool CanvasRenderer::Draw(RenderTarget& target, DrawList& list, Color clearColor) {
  const SDL_Rect full{0, 0, target.width(), target.height()};
  std::vector<SDL_Rect> regions;
  if (target.hasLastFrame()) {
    // SDL's software renderer scales a copy cut by a clip otherwise than the whole copy.
    regions = DrawList::Damage(target.lastFrame(), list, software_ ? DrawList::Detail::Items : DrawList::Detail::VertexRuns);
  } else {
    regions.push_back(full);
  }
  // The last frame is kept as it is, and RenderCamera does not raise the version.
  if (regions.empty()) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target.texture());
  // Remembered so that a failure of the rasteriser during this call can be told at the end.
  const bool rasterising = rasterise_;
  SDL_Color clear = ToSdl(clearColor, 1);
  clear = Tinted(clear, {list.shade(), list.shade(), list.shade(), 255});
  const auto& items = list.items();
  const auto& vertices = list.vertices();
  for (SDL_Rect region : regions) {
    // Regions may reach past the target, and the statistics and fills below expect them within it.
    if (!SDL_IntersectRect(&region, &full, &region)) continue;
    ++stats_.regions;
    stats_.pixels += static_cast<std::int64_t>(region.w) * region.h;
    // Nothing under an item that covers the region shows: no clear, no drawing beneath.
    bool covered = false;
    const std::size_t first = list.FirstVisible(region, &covered);
    if (!covered) {
      SDL_RenderSetClipRect(renderer_, &region);
      // Without blending the fill replaces the old pixels, alpha included, which a see-through
      // clear colour needs.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
      SDL_RenderFillRect(renderer_, &region);
    }
    // Runs of items with the same texture and clip go in one call.
    for (std::size_t i = first; i < items.size();) {
      const DrawItem& item = items[i];
      // Returns an index past i, since an item marked rasterised does not stop it, so the loop
      // advances.
      if (item.rasterised) {
        i = DrawRasterised(target, list, i, region);
        continue;
      }
      SDL_Rect clip;
      if (!SDL_HasIntersection(&item.bounds, &region) || !SDL_IntersectRect(&item.clip, &region, &clip)) {
        ++i;
        continue;
      }
      // Items merge when they share texture, tinted copy, blend, scale mode and clip and their
      // vertices follow on directly, because one call draws one unbroken range in a single state.
      // Just neighbours are joined, so the order holds.
      std::size_t end = i + 1;
      int count = item.vertexCount;
      while (end < items.size() && !items[end].rasterised && items[end].texture == item.texture && items[end].tinted == item.tinted &&
             items[end].blend == item.blend && items[end].scaleMode == item.scaleMode &&
             SDL_RectEquals(&items[end].clip, &item.clip) && items[end].firstVertex == item.firstVertex + count) {
        count += items[end].vertexCount;
        ++end;
      }
      SDL_RenderSetClipRect(renderer_, &clip);
      SDL_Texture* texture = item.tinted ? item.tinted : item.texture;
      const SDL_Vertex* drawn = vertices.data() + item.firstVertex;
      // The copy's texels have the colour already; leaving it in the vertices would apply it
      // twice.
      if (item.tinted) {
        white_.assign(drawn, drawn + count);
        for (SDL_Vertex& v : white_) v.color = {255, 255, 255, 255};
        drawn = white_.data();
      }
      // SDL blends textured geometry by the texture's mode and plain geometry by the renderer's.
      if (texture) {
        SDL_SetTextureBlendMode(texture, item.blend);
        SDL_SetTextureScaleMode(texture, item.scaleMode);
      } else {
        SDL_SetRenderDrawBlendMode(renderer_, item.blend);
      }
      SDL_RenderGeometry(renderer_, texture, drawn, count, nullptr, 0);
      i = end;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, previous);
  // The list becomes the record to compare the next frame with, and the old record's storage goes
  // back to be cleared and filled by Build.
  std::swap(target.lastFrame(), list);
  // Items left undrawn when the rasteriser had to stop are drawn with the next frame.
  if (rasterising && !rasterise_) {
    target.Invalidate();
  } else {
    target.SetHasLastFrame();
  }
  return true;
}

// Draws a run of rasterised items by reading the target's pixels back, drawing over them in memory
// and writing them to the texture. Returns the index of the first item left for the caller. It
// relies on Draw having made the target the current one, since the pixels are read from there.
std::size_t CanvasRenderer::DrawRasterised(RenderTarget& target, const DrawList& list, std::size_t first,
                                           const SDL_Rect& region) {
  const auto& items = list.items();
  // The run of items drawn here (past those that do not show in the region), and the box
  // of what they draw.
  std::size_t end = first;
  SDL_Rect box{};
  for (; end < items.size(); ++end) {
    const DrawItem& item = items[end];
    SDL_Rect part;
    // An item that does not show in the region cannot affect the order, so it is passed over,
    // rasterised or not, and the run goes on.
    if (!SDL_IntersectRect(&item.bounds, &item.clip, &part) || !SDL_IntersectRect(&part, &region, &part)) continue;
    // A visible item that SDL must draw ends the run, or items above it would be drawn beneath it.
    if (!item.rasterised) break;
    if (box.w == 0) {
      box = part;
    } else {
      SDL_UnionRect(&box, &part, &box);
    }
  }
  if (box.w <= 0 || box.h <= 0) return end;
  const std::size_t pitch = static_cast<std::size_t>(box.w);
  // Sized to the box of the visible parts, not the region, so that fewer pixels are copied out and
  // back.
  rasterPixels_.resize(pitch * static_cast<std::size_t>(box.h));
  const int bytesPitch = box.w * 4;
  // The pixels beneath are needed, since blended items mix with them and the whole box is written
  // back.
  if (SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ARGB8888, rasterPixels_.data(), bytesPitch) != 0) {
    // Not seen with SDL's software renderer; from now on SDL draws these items itself.
    Log::Error("Software rendering: cannot read the target's pixels, drawing triangles through SDL: {}", SDL_GetError());
    rasterise_ = false;
    return end;
  }
  const auto& vertices = list.vertices();
  batches_.clear();
  for (std::size_t k = first; k < end; ++k) {
    const DrawItem& item = items[k];
    TriangleRasteriser::Batch batch;
    // Skips the items that the first loop passed over because SDL draws them, and those clipped
    // out of the region.
    if (!item.rasterised || !SDL_IntersectRect(&item.clip, &region, &batch.clip)) continue;
    // An item without a picture is a plain colour and leaves the batch untextured.
    if (item.picture) {
      batch.texels = {item.picture->pixels().data(), item.picture->width(), item.picture->height(),
                      item.scaleMode != SDL_ScaleModeNearest};
      batch.textured = true;
    }
    batch.vertices = vertices.data() + item.firstVertex;
    batch.count = item.vertexCount;
    batch.blend = item.blend;
    batches_.push_back(batch);
  }
  // The workers draw bands of rasterPixels_ while this thread waits for them, the items'
  // vertices and pictures held by the list and the frame's graphics meanwhile.
  TriangleRasteriser::DrawBatches({rasterPixels_.data(), box.w, box}, batches_, workers_);
  if (SDL_UpdateTexture(target.texture(), &box, rasterPixels_.data(), bytesPitch) != 0) {
    Log::Error("Software rendering: cannot write the target's pixels, drawing triangles through SDL: {}", SDL_GetError());
    // The box keeps its old pixels for now; Draw sees the changed flag and invalidates the target,
    // so the next frame repaints it all through SDL.
    rasterise_ = false;
  }
  return end;
}

}  // namespace nk
