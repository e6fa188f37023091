/*
 * Simulates particles on the processor and turns them into quads for the canvas. Play starts the
 * clock and emits the burst; Update then calls Simulate each frame, which moves and ages the
 * living, removes the dead and emits what the rate owes. Changes to the particles mark the
 * vertices dirty, and OnPopulateMesh builds the quads from the current list. All random picks draw
 * on one generator, so their order is part of what makes a run repeatable.
 */
#include "platform/render/ParticleSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Expects keys in order of time. With keys (0, 1) and (0.5, 3), t = 0.25 lies halfway and gives 2.
// Two keys at the same time make a step: the earlier value holds at that time, the later one just
// after it.
template <class T>
T Evaluate(const std::vector<LifeKey<T>>& keys, float t, T fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    return Lerp(keys[i - 1].value, keys[i].value, span > 0 ? (t - keys[i - 1].time) / span : 1);
  }
  return keys.back().value;
}

// Positive degrees turn x towards y: (1, 0) turned by 90 becomes (0, 1).
Vec2 Turned(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(seed) { raycastTarget = false; }

void ParticleSystem::Awake() {
  Graphic::Awake();
  // Children are left out, as each effect follows its own playOnAwake.
  if (playOnAwake) Play(ParticleChildren::Exclude);
}

void ParticleSystem::Play(ParticleChildren children) {
  // Seeding waits for the first play, so a seed set after construction counts. Later plays
  // continue the sequence and look different from the first.
  if (playCount_ == 0) random_.seed(seed);
  playing_ = true;
  time_ = 0;
  pending_ = 0;
  ++playCount_;
  Emit(burstCount);
  ForChildren(children, &ParticleSystem::Play);
}

void ParticleSystem::Stop(ParticleChildren children) {
  playing_ = false;
  ForChildren(children, &ParticleSystem::Stop);
}

void ParticleSystem::Clear() {
  playing_ = false;
  if (!particles_.empty()) SetVerticesDirty();
  particles_.clear();
}

// Exclude is passed on so that the children do not search again and run the action twice.
void ParticleSystem::ForChildren(ParticleChildren children, void (ParticleSystem::*action)(ParticleChildren)) {
  if (children == ParticleChildren::Exclude) return;
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include))
    if (p != this) (p->*action)(ParticleChildren::Exclude);
}

float ParticleSystem::Pick(ParticleRange range) {
  // Equal or reversed bounds give min without using up a random number.
  if (!(range.max > range.min)) return range.min;
  return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

Vec2 ParticleSystem::EmitterPosition() const {
  if (simulationSpace == ParticleSpace::Local) return {};
  const RectTransform* rt = RectTransform::Find(gameObject());
  const Vec3 p = rt ? rt->localPosition() : gameObject().transform().localPosition;
  return {p.x, p.y};
}

void ParticleSystem::Emit(int count) {
  // Room is negative when maxParticles was lowered below the living count; nothing is emitted
  // then. Particles beyond the room are dropped, not owed later.
  const int room = maxParticles - static_cast<int>(particles_.size());
  count = std::min(count, room);
  if (count <= 0) return;
  const Vec2 at = EmitterPosition();
  for (int i = 0; i < count; ++i) {
    Particle p;
    const float direction = (emitAngle + Pick({-spreadAngle / 2, spreadAngle / 2})) * kRadiansPerDegree;
    const Vec2 heading(std::cos(direction), std::sin(direction));
    // Position and velocity share one heading, so with a positive speed particles fly straight
    // away from the emitter.
    p.position = at + heading * Pick({0, shapeRadius});
    p.velocity = heading * Pick(startSpeed);
    // The floor keeps the division of age by lifetime finite.
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.spin = Pick(startSpin);
    particles_.push_back(p);
  }
  SetVerticesDirty();
}

void ParticleSystem::Update() { Simulate(engine().time().deltaTime); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (!particles_.empty()) {
    // With drag 2 and a step of 0.1 the speed keeps 0.8 of itself; the floor at 0 stops a long
    // step from reversing it.
    const float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles_) {
      p.age += dt;
      p.velocity = (p.velocity + gravity * dt) * keep;
      p.position = p.position + p.velocity * dt;
      p.rotation += p.spin * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    SetVerticesDirty();
  }
  if (!playing_) return;
  time_ += dt;
  // Past the end of a play that does not loop, nothing more is owed.
  const float emitting = loop ? dt : std::max(0.0f, dt - std::max(0.0f, time_ - duration));
  // A rate of 30 over 0.05 seconds owes 1.5: one particle now, and 0.5 carried over.
  pending_ += rateOverTime * emitting;
  const int owed = static_cast<int>(pending_);
  pending_ -= static_cast<float>(owed);
  Emit(owed);
  if (!loop && time_ >= duration) playing_ = false;
}

void ParticleSystem::OnPopulateMesh(VertexHelper& mesh) {
  const Vec2 origin = EmitterPosition();
  for (const Particle& p : particles_) {
    const float life = p.age / p.lifetime;
    const float half = p.size * Evaluate(sizeOverLifetime, life, 1.0f) / 2;
    if (half <= 0) continue;
    Color c = Evaluate(colorOverLifetime, life, Color::White());
    c = {c.r * color().r, c.g * color().g, c.b * color().b, c.a * color().a};
    // In world space, a particle born at x = 100 lies at -30 once the emitter has moved to 130, so
    // it stays put on the canvas.
    const Vec2 centre = p.position - origin;
    auto corner = [&](float x, float y, float u, float v) {
      UIVertex out;
      const Vec2 at = centre + Turned(Vec2(x, y), p.rotation);
      out.position = Vec3(at.x, at.y, 0);
      out.color = c;
      out.uv0 = Vec2(u, v);
      return out;
    };
    mesh.AddQuad(corner(-half, -half, 0, 0), corner(-half, half, 0, 1), corner(half, half, 1, 1),
                 corner(half, -half, 1, 0));
  }
}

std::string ParticleSystem::Describe() const {
  return fmt::format("{} plays {}, {} particles", playing_ ? "playing" : "stopped", playCount_, particles_.size());
}

}  // namespace nk
