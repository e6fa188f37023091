/*
 * Works out where a UI object lies within its parent and on the screen. No result is cached:
 * rect() asks its parents recursively, and Frame() gathers the ancestors and then applies
 * ChildFrame from the top down, so a changed field shows at the next call. RectPlacement is the
 * common source of positions and sizes, and the screen queries all start from Frame(). The
 * objects' memory comes from a locked pool of equal blocks.
 */
#include "platform/canvas/RectTransform.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <mutex>
#include <new>
#include <numbers>
#include <typeinfo>
#include <vector>

#include "platform/canvas/Canvas.h"

namespace nk {

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NK_RECT_POOL_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NK_RECT_POOL_OFF 1
#endif

#ifndef NK_RECT_POOL_OFF
// Fixed-size blocks carved from large chunks, reused last freed first. The chunks live as
// long as the process.
class BlockPool {
 public:
  // Rounds the size up to a multiple of the strictest alignment, so every block in a chunk starts
  // aligned: with 16, a size of 200 becomes 208.
  explicit BlockPool(std::size_t blockSize)
      : blockSize_((blockSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t)) {}

  void* Take() {
    std::lock_guard lock(mutex_);
    // Grow runs under the lock taken here and does not lock again, since the mutex is not
    // recursive.
    if (!free_) Grow();
    Free* block = free_;
    free_ = block->next;
    return block;
  }
  void Give(void* block) {
    std::lock_guard lock(mutex_);
    auto* f = static_cast<Free*>(block);
    f->next = free_;
    free_ = f;
  }

 private:
  // The link lies in the free block's own bytes, so it is valid only until the block is handed
  // out.
  struct Free {
    Free* next;
  };
  static constexpr std::size_t kBlocksPerChunk = 256;
  void Grow() {
    auto* chunk = static_cast<char*>(::operator new(blockSize_ * kBlocksPerChunk));
    // Linked so that blocks are handed out in address order.
    for (std::size_t i = kBlocksPerChunk; i-- > 0;) {
      auto* f = reinterpret_cast<Free*>(chunk + i * blockSize_);
      f->next = free_;
      free_ = f;
    }
  }
  std::size_t blockSize_;
  std::mutex mutex_;
  Free* free_ = nullptr;
};

BlockPool& RectPool() {
  static BlockPool* pool = new BlockPool(sizeof(RectTransform));  // never destroyed: outlives every object
  return *pool;
}
#endif  // the sanitizers watch plain allocations instead

}  // namespace

void* RectTransform::operator new(std::size_t size) {
#ifdef NK_RECT_POOL_OFF
  return ::operator new(size);
#else
  // operator delete makes the same size test, so that each block goes back to the allocator it
  // came from. Change both together.
  if (size != sizeof(RectTransform)) return ::operator new(size);
  return RectPool().Take();
#endif
}

void RectTransform::operator delete(void* block, std::size_t size) {
#ifdef NK_RECT_POOL_OFF
  (void)size;
  ::operator delete(block);
#else
  if (size != sizeof(RectTransform)) return ::operator delete(block);
  RectPool().Give(block);
#endif
}


bool UiFrame::ToLocal(Vec2 screen, Vec2& local) const {
  // Solves d = axisX * x + axisY * y by Cramer's rule. With axes (2, 0) and (0, 4) the determinant
  // is 8, and d = (6, 8) gives x = 24 / 8 = 3 and y = 16 / 8 = 2. On a zero determinant local is
  // left as it was.
  const float det = axisX.x * axisY.y - axisX.y * axisY.x;
  if (det == 0) return false;
  const Vec2 d = screen - origin;
  local = Vec2((d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det);
  return true;
}

// graphic_, canvas_ and clipping_ are left at their defaults, because they describe the components
// beside the source, not those beside the copy. A new layout field must be added to this list.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform>(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      anchoredPosition(other.anchoredPosition),
      sizeDelta(other.sizeDelta) {}

RectTransform* RectTransform::Find(const GameObject& object) {
  auto components = object.components();
  // The usual place, checked without a dynamic cast.
  if (!components.empty()) {
    const Component& first = *components[0];
    // The exact type test is enough because the class is final. A destroyed first component falls
    // through to the full search.
    if (typeid(first) == typeid(RectTransform) && !first.destroyed())
      return static_cast<RectTransform*>(components[0].get());
  }
  return object.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Require(GameObject& object) {
  if (RectTransform* rt = Find(object)) return *rt;
  return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::CreateChild(GameObject& parent, std::string name) {
  return parent.AddChild(std::move(name)).AddComponent<RectTransform>();
}

// With a position of 10, a size delta of 100 and a pivot of 0.5, the minimum is -40 and the
// maximum 60.
Vec2 RectTransform::offsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 value) {
  // Moves the lower-left corner and holds the other. From the offsets -40 and 60 with pivot 0.5,
  // setting -20 gives an offset of 20: the size delta drops from 100 to 80, the position rises
  // from 10 to 20, and the maximum is still 60.
  const Vec2 offset = value - offsetMin();
  sizeDelta -= offset;
  anchoredPosition += Vec2(offset.x * (1 - pivot.x), offset.y * (1 - pivot.y));
}

void RectTransform::SetOffsetMax(Vec2 value) {
  const Vec2 offset = value - offsetMax();
  sizeDelta += offset;
  anchoredPosition += Vec2(offset.x * pivot.x, offset.y * pivot.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parentRect = [&] {
    GameObject* parent = gameObject().parent();
    RectTransform* prt = parent ? Find(*parent) : nullptr;
    return prt ? prt->rect() : Rect();
  }();
  if (axis == Axis::Horizontal) {
    // The anchors already span part of the parent, so only the rest goes into the delta: for a
    // width of 250 in a parent of 400 with anchors 0.25 and 0.75, it is 250 - 200 = 50. Without a
    // parent rectangle the delta is the size itself.
    sizeDelta.x = size - parentRect.width * (anchorMax.x - anchorMin.x);
    return;
  }
  sizeDelta.y = size - parentRect.height * (anchorMax.y - anchorMin.y);
}

// The pivot keeps its value: with no size delta and no offset, the rectangle covers the parent
// whatever the pivot is.
void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

Vec3 RectTransform::localPosition() const {
  GameObject* parent = gameObject().parent();
  RectTransform* prt = parent ? Find(*parent) : nullptr;
  Vec2 pos;
  Rect ignored;
  RectPlacement(prt ? prt->rect() : Rect(), this, gameObject().transform(), pos, ignored);
  return {pos.x, pos.y, gameObject().transform().localPosition.z};
}

void RectTransform::SetLocalPosition(Vec3 position) {
  // The placement moves one for one with anchoredPosition, so adding the difference reaches the
  // target without touching the anchors.
  const Vec3 now = localPosition();
  anchoredPosition += Vec2(position.x - now.x, position.y - now.y);
  gameObject().transform().localPosition.z = position.z;
}

Rect RectTransform::rect() const {
  // A root canvas takes its rectangle from the screen, not from its anchors, and this ends the
  // climb through the parents.
  if (canvas_ && canvas_->isRootCanvas()) return canvas_->ScreenFrame().rect;
  GameObject* parent = gameObject().parent();
  RectTransform* prt = parent ? Find(*parent) : nullptr;
  Vec2 pos;
  Rect own;
  RectPlacement(prt ? prt->rect() : Rect(), this, gameObject().transform(), pos, own);
  return own;
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent, const RectTransform* child, const Transform& transform) {
  Vec2 pos;
  UiFrame frame;
  RectPlacement(parent.rect, child, transform, pos, frame.rect);
  frame.origin = parent.ToScreen(pos);
  float c = 1, s = 0;
  // Skipping the sine and cosine saves time and keeps the axes of an unrotated object exact.
  if (transform.localRotationZ != 0) {
    const double radians = transform.localRotationZ * std::numbers::pi / 180.0;
    c = static_cast<float>(std::cos(radians));
    s = static_cast<float>(std::sin(radians));
  }
  // The child's unit axes in the parent's coordinates, scaled first and then turned: 90 degrees
  // with scale (2, 3) gives about (0, 2) and (-3, 0). The parent's axes then carry them to the
  // screen, so scales and rotations add up down the tree.
  const Vec2 ex{c * transform.localScale.x, s * transform.localScale.x};
  const Vec2 ey{-s * transform.localScale.y, c * transform.localScale.y};
  frame.axisX = parent.axisX * ex.x + parent.axisY * ex.y;
  frame.axisY = parent.axisX * ey.x + parent.axisY * ey.y;
  return frame;
}

UiFrame RectTransform::Frame() const {
  // Index 0 is this object and the last entry the topmost ancestor, so both walks below count
  // down.
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) chain.push_back(o);
  // The root canvas maps straight onto the screen, whatever lies above it.
  for (std::size_t i = chain.size(); i-- > 0;) {
    const RectTransform* rt = Find(*chain[i]);
    // The outermost enabled canvas wins; canvases nested under it are placed like other children.
    if (!rt || !rt->canvas_ || !rt->canvas_->enabled()) continue;
    UiFrame frame = rt->canvas_->ScreenFrame();
    for (std::size_t k = i; k-- > 0;) frame = ChildFrame(frame, Find(*chain[k]), chain[k]->transform());
    return frame;
  }
  // With no enabled canvas, placement starts from an unscaled frame with an empty rectangle at the
  // origin.
  UiFrame frame;
  for (std::size_t i = chain.size(); i-- > 0;) frame = ChildFrame(frame, Find(*chain[i]), chain[i]->transform());
  return frame;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
  const UiFrame f = Frame();
  const Rect r = f.rect;
  return {f.ToScreen(r.min()), f.ToScreen({r.x, r.y + r.height}), f.ToScreen(r.max()), f.ToScreen({r.x + r.width, r.y})};
}

Rect RectTransform::ScreenRect() const {
  const auto corners = ScreenCorners();
  // Under rotation or a negative scale any corner can be the lowest, so all are compared. A square
  // of side 10 turned by 45 degrees gives a box about 14 wide.
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& p : corners) {
    lo = Vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi = Vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
  return Rect::MinMax(lo, hi);
}

Vec2 RectTransform::ScreenCenter() const {
  const UiFrame f = Frame();
  return f.ToScreen(f.rect.center());
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const { return Frame().ToLocal(screen, local); }

std::string RectTransform::Describe() const {
  // The figures are those of the bounding box in screen units, so they include scale and rotation.
  const Rect r = ScreenRect();
  const Vec2 c = r.center();
  return fmt::format("at ({:.0f}, {:.0f}) size {:.0f}x{:.0f}", c.x, c.y, r.width, r.height);
}

}  // namespace nk
