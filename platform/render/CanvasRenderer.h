// Draws the canvases of an engine with one SDL renderer. A frame first draws each texture
// camera's canvases into that camera's render texture, then the screen's root canvases
// into the given target, in the same order the pointer raycast hits them: canvases by
// sorting order, inside a canvas parents before children and siblings in order. Images
// and raw images are drawn as their meshes with their textures, tinted by the vertex
// colours, and so are particle effects, a quad of their sprite for each particle; texts
// are drawn quad by quad from their vertex stream, each quad showing the glyph of its
// character in the text's face, so mesh modifiers (outlines, vertical text) show;
// paintings are drawn primitive by primitive, their glyphs as labels draw theirs; canvas
// groups multiply the alpha and masks clip their subtrees to their screen rectangles. A
// camera's texture first gets the layered models its culling mask selects, under its
// canvases.
//
// A camera that draws models alone over a see-through clear (a companion's) is not drawn
// into its texture: a raw image showing that texture at full alpha draws the models' own
// triangles in its place on the screen, at the screen's resolution, so only the pixels the
// models cover are touched. Its texture is drawn only for what cannot do that (a raw image
// faded or turned) and when its pixels are read.
//
// Only what changed is drawn: each target keeps the list of its last frame, and a new
// frame redraws only the regions where the lists differ. A frame where nothing moved
// draws no pixel.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Affine2.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TriangleRasteriser.h"

namespace nk {

class Camera;
class Canvas;
class Engine;
class GameObject;
class Graphic;
class LayeredModel;
class RenderTexture;
class Text;
class WorkerPool;
struct UiFrame;
struct UIVertex;

class CanvasRenderer : public LifeTracked {
 public:
  static constexpr Color kScreenClearColor = Color::Black();

  struct FrameStats {
    int items = 0;
    int vertices = 0;
    // Items drawn from a tinted copy of their texture, and items drawn without blending.
    int tinted = 0;
    int unblended = 0;
    // Items drawn by this renderer's own rasteriser (with SDL's software renderer).
    int rasterised = 0;
    // Regions drawn again, and their pixels, over every target of the frame.
    int regions = 0;
    std::int64_t pixels = 0;
  };

  // Null, with the reason in error, when no Japanese font is installed or SDL_ttf fails.
  static std::unique_ptr<CanvasRenderer> Create(SDL_Renderer* renderer, std::string* error = nullptr);
  ~CanvasRenderer() override;
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Draws one frame: the cameras' textures, then the screen into target (laid out at the
  // screen's size; make the target that size). True when any pixel of target was drawn.
  // The renderer's current target is kept.
  bool Render(Engine& engine, RenderTarget& target);
  const FrameStats& lastStats() const { return stats_; }
  // With SDL's software renderer: whether the triangles other than upright copies are drawn
  // by TriangleRasteriser (the default) or by SDL's own rasteriser (the benchmarks' reference).
  void SetOwnRasteriser(bool on) { rasterise_ = on; }
  // With a GPU renderer that alone draws the app's textures (the window's): the pixels of
  // draw-only textures are freed once uploaded (TextureCache::SetDropsDrawOnlyPixels).
  // Nothing with the software renderer, which reads them.
  void SetDropsUploadedPixels(bool on) { textures_.SetDropsDrawOnlyPixels(on && !software_); }
  SDL_Renderer* renderer() const { return renderer_; }
  // How the screen follows a layered model that keeps moving. It is drawn again once one of
  // its vertices is stepPixels target pixels from where it was last drawn, and once it comes
  // to rest (then at its exact pose): a slow motion such as the breath is drawn in steps too
  // small to see instead of every frame. A motion slower than fastPixels a frame (a blink, a
  // talking mouth) is drawn at most slowPerSecond times a second (0: every frame); a faster
  // one (the model carried by a sliding screen) every frame, as what carries it. A step of 0,
  // the default, draws every pose.
  struct ModelMotion {
    float stepPixels = 0;
    float fastPixels = 0;
    float slowPerSecond = 0;
  };
  void SetModelMotion(const ModelMotion& motion) { modelMotion_ = motion; }

 private:
  struct CameraTarget {
    std::weak_ptr<RenderTexture> owner;
    // Made when the texture is first drawn; never, for a models' camera whose raw images
    // all draw in place.
    std::unique_ptr<RenderTarget> target;
    Color clearColor;
    std::uint64_t version = 1;
    // The camera that drew into it last.
    Ref<Camera> camera;
    // Models only over a see-through clear: drawn in place where it is shown (see above).
    bool inPlace = false;
    // Shown as a texture this frame, so drawn after the screen's list is built.
    bool wanted = false;
  };
  struct Resolved {
    const void* key = nullptr;
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    bool skip = false;
    bool opaque = false;
    // What the vertex colours are multiplied by (a picture of one colour draws as it).
    Rgba8 tint{255, 255, 255, 255};
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    // The picture, when the texture is one of its pixels.
    const PixelTexture* picture = nullptr;
  };

  // Where a model was last drawn on the screen, and where the last frame's pose put it.
  struct ShownModel {
    std::vector<SDL_FPoint> shown;
    std::vector<SDL_FPoint> latest;
    // The engine's real time when it was drawn, and the renderer's frame it was last met in.
    double drawnAt = 0;
    std::uint64_t frame = 0;
  };

  CanvasRenderer(SDL_Renderer* renderer, std::unique_ptr<GlyphAtlas> atlas);
  // The glyphs of a font family ("" the default face); the default face's for a family that
  // is not installed.
  GlyphAtlas& AtlasFor(const std::string& family);
  // Finds or makes the entry of the camera's texture, for this frame.
  CameraTarget& TargetOf(Engine& engine, Camera& camera);
  // Makes the entry's target if it has none; false if the renderer cannot.
  bool ShownByQuad(const Camera& camera) const;
  bool MakeTarget(CameraTarget& entry, const RenderTexture& texture, const std::string& cameraName);
  void RenderCamera(Engine& engine, Camera& camera);
  // RenderCamera while another list is being built.
  void RenderCameraAside(Engine& engine, Camera& camera);
  // beneath, when given, lists what lies under the canvases (a camera's models).
  void Build(const std::vector<Canvas*>& topFirst, const RenderTarget& target, Color clearColor, DrawList& out,
             const std::function<void()>& beneath = {});
  // Alpha over the target as a plane, x * px + y * py + at0, clamped to 0..1.
  struct ModelFade {
    bool on = false;
    float x = 0, y = 0, at0 = 1;
  };
  // The layered models in the camera's culling mask, each drawable as its deformed mesh,
  // through toPixels (the camera's texture pixels to the target's), their colours times tint
  // and their alpha times the fade.
  void EmitModels(Engine& engine, const Camera& camera, int textureWidth, int textureHeight, const Affine2& toPixels,
                  const SDL_Rect& clip, Rgba8 tint, ModelFade fade);
  // Where to draw the model's vertices this frame, given where its pose puts them (posed_):
  // there or, while it moves less than the motion step, where it was drawn last.
  const std::vector<SDL_FPoint>& ShownPositions(const LayeredModel& model);
  // A raw image of a models' camera texture drawn as those models in its place; false
  // when it must show the texture instead.
  bool EmitModelsInPlace(class RawImage& raw, const CameraTarget& entry, const UiFrame& frame, float alpha,
                         const SDL_Rect& clip);
  void Visit(const GameObject& object, const UiFrame& frame, float parentAlpha, SDL_Rect clip);
  // Narrows clip to the masks above object; false when nothing of it is left.
  bool ClipOfMasksAbove(const GameObject& object, SDL_Rect& clip) const;
  void Emit(Graphic& graphic, const UiFrame& frame, float alpha, const SDL_Rect& clip);
  // Only the primitives that reach into the clip are listed.
  void EmitPainting(const class Painting& painting, const UiFrame& frame, float alpha, const SDL_Rect& clip);
  void EmitText(Text& text, const std::vector<UIVertex>& mesh, const UiFrame& frame, float alpha, const SDL_Rect& clip);
  // One glyph's picture over a character cell: origin its lower-left corner, eu its width
  // and ev one em upward, in the frame's local units.
  void PushGlyph(const GlyphAtlas::Glyph& glyph, const UiFrame& frame, Vec2 origin, Vec2 eu, Vec2 ev, SDL_Color colour);
  Resolved Resolve(const std::shared_ptr<class Texture>& texture);
  // Draws list into target over what it held, only where it differs from the last frame.
  bool Draw(RenderTarget& target, DrawList& list, Color clearColor);
  // Draws the run of rasterised items from first on that show in region into the target's
  // pixels; returns the index past it.
  std::size_t DrawRasterised(RenderTarget& target, const DrawList& list, std::size_t first, const SDL_Rect& region);
  // For SDL's software renderer, whose colour-modulated copies are slow: items of one
  // colour other than white draw a copy of their texture with that colour in it instead.
  void UseTintedCopies(DrawList& list);
  // Lists the quads from firstVertex on, a picture's with see-through texels, as items of
  // the quads that show only opaque texels (drawn without blending) and of the others.
  void CloseByOpacity(Resolved texture, const SDL_Rect& clip, int firstVertex);
  // Lists the vertices from firstVertex on as one item.
  void Close(const Resolved& texture, const SDL_Rect& clip, int firstVertex);

  SDL_Renderer* renderer_;
  // Shapes geometry for SDL's software renderer (see SoftwareGeometry).
  bool software_ = false;
  // Whether triangles that SDL's software renderer would draw with its own rasteriser are
  // drawn by TriangleRasteriser instead (turned off should the target's pixels be out of reach).
  bool rasterise_ = true;
  // The pixels of the box those are drawn in, and what is drawn there.
  std::vector<std::uint32_t> rasterPixels_;
  std::vector<TriangleRasteriser::Batch> batches_;
  // The engine's workers, which draw bands of those pixels (null before the first frame).
  WorkerPool* workers_ = nullptr;
  // By family name; "" is the default face.
  std::unordered_map<std::string, std::unique_ptr<GlyphAtlas>> atlases_;
  TextureCache textures_;
  std::unordered_map<const RenderTexture*, CameraTarget> cameraTargets_;
  Engine* engine_ = nullptr;  // of the frame being drawn
  // The list being built, and the target it is built for; aside, the screen's list while a
  // camera's is built in the middle of it.
  DrawList building_;
  DrawList aside_;
  // The vertices of a tinted item's run, in white; a graphic's quads while they are sorted.
  std::vector<SDL_Vertex> white_;
  std::vector<SDL_Vertex> quads_;
  std::vector<Vec2> inPlaceCorners_;
  // A model's drawables being listed, with their textures, and their vertices' positions as posed.
  std::vector<std::pair<std::size_t, Resolved>> modelParts_;
  std::vector<SDL_FPoint> posed_;
  ModelMotion modelMotion_;
  // By model and the count of models drawn on the screen before it in the frame.
  std::map<std::pair<const LayeredModel*, int>, ShownModel> shownModels_;
  int modelDraws_ = 0;
  std::uint64_t frame_ = 0;
  int buildWidth_ = 0;
  int buildHeight_ = 0;
  const RenderTexture* buildingInto_ = nullptr;
  // The camera textures that world quads show this frame: drawn as textures, first.
  std::vector<const RenderTexture*> quadTextures_;
  FrameStats stats_;
};

}  // namespace nk
