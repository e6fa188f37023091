// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty), and the world map of a scene
// object from its transforms: scale, then the turn about z, then the offset, parent by
// parent up to the root.
#pragma once

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace nk {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counterclockwise for y upward.
  static Affine2 Rotation(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Affine2 Of(const Transform& t) {
    return Translation(t.localPosition.xy()) * Rotation(t.localRotationZ) * Scale(t.localScale.x, t.localScale.y);
  }
  // This object's map from its own space to the world's.
  static Affine2 World(const GameObject& object) {
    Affine2 m = Of(object.transform());
    for (const GameObject* p = object.parent(); p; p = p->parent()) m = Of(p->transform()) * m;
    return m;
  }

  // The map that takes from[k] to to[k] for k = 0, 1, 2; all zeros when the three from
  // points lie on one line.
  static constexpr Affine2 Through(const Vec2* from, const Vec2* to) {
    const Vec2 f1 = from[1] - from[0], f2 = from[2] - from[0], t1 = to[1] - to[0], t2 = to[2] - to[0];
    const float det = f1.x * f2.y - f2.x * f1.y;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    Affine2 m{(t1.x * f2.y - t2.x * f1.y) / det, (t1.y * f2.y - t2.y * f1.y) / det,
              (t2.x * f1.x - t1.x * f2.x) / det, (t2.y * f1.x - t1.y * f2.x) / det, 0, 0};
    const Vec2 at = m.Apply(from[0]);
    m.tx = to[0].x - at.x, m.ty = to[0].y - at.y;
    return m;
  }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The map that applies o first, then this.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  // Identity for a map that folds the plane flat.
  constexpr Affine2 Inverse() const {
    const float det = Determinant();
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  constexpr bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

}  // namespace nk
