// A particle effect on the canvas: while it plays, its emitter gives off particles (a burst
// when it starts, then a rate per second, for its duration or on and on when looping), each
// born at the emitter with a lifetime, a speed in a direction within the spread, a size and
// a turn picked between their bounds. Each frame of the loop moves them (gravity, drag) and
// ages them; their size and colour follow curves over their life, and the graphic draws
// each one as a quad of the sprite, tinted. Particles in world space stay where they were
// born when the emitter moves (a tap effect); in local space they move with it. Children
// with their own effects start and stop with it only when asked. Random choices come from
// a generator seeded by seed, so a run can be replayed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Sprite.h"

namespace nk {

enum class ParticleChildren { Include, Exclude };
enum class ParticleSpace { Local, World };

// A value picked uniformly between min and max for each particle.
struct ParticleRange {
  float min = 0, max = 0;
};

// A piecewise-linear curve over a particle's life (time 0 at birth, 1 at death), given by
// its keys in order of time; before the first key and after the last the ends hold.
template <class T>
struct LifeKey {
  float time;
  T value;
};

class ParticleSystem : public Cloneable<ParticleSystem, Graphic> {
 public:
  struct Particle {
    // In the emitter's space: the parent's local coordinates for World, the object's for
    // Local.
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0;
    // Degrees, and degrees per second.
    float rotation = 0;
    float spin = 0;
  };

  ParticleSystem();

  // Emission.
  float duration = 1;
  bool loop = false;
  bool playOnAwake = false;
  int burstCount = 0;
  float rateOverTime = 0;
  int maxParticles = 100;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  // Birth: within shapeRadius of the emitter, moving at startSpeed (UI units a second) in
  // a direction of emitAngle (degrees, 90 is up) plus or minus half the spread.
  float shapeRadius = 0;
  float emitAngle = 90;
  float spreadAngle = 360;
  ParticleRange startLifetime{1, 1};
  ParticleRange startSpeed{0, 0};
  ParticleRange startSize{20, 20};
  ParticleRange startRotation{0, 0};
  ParticleRange startSpin{0, 0};
  // Motion: an acceleration (UI units a second squared) and a drag (the share of the speed
  // lost each second).
  Vec2 gravity;
  float drag = 0;
  // Over life: the size times the first curve, the colour the second times the graphic's.
  std::vector<LifeKey<float>> sizeOverLifetime{{0, 1}, {1, 1}};
  std::vector<LifeKey<Color>> colorOverLifetime{{0, Color::White()}, {1, Color::White()}};
  SpritePtr sprite;
  std::uint32_t seed = 0x6e756b75;

  void Play(ParticleChildren children = ParticleChildren::Include);
  // Stops emitting; the particles alive live out their lives.
  void Stop(ParticleChildren children = ParticleChildren::Include);
  // Stops emitting and removes every particle.
  void Clear();
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }
  // Seconds since the last Play.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the particles by dt seconds (the loop does it each frame with its frame time).
  void Simulate(float dt);

  std::string Describe() const override;

 protected:
  void Awake() override;
  void Update() override;
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  void ForChildren(ParticleChildren children, void (ParticleSystem::*action)(ParticleChildren));
  void Emit(int count);
  float Pick(ParticleRange range);
  // The emitter's place in the particles' space.
  Vec2 EmitterPosition() const;

  bool playing_ = false;
  int playCount_ = 0;
  float time_ = 0;
  // Particles owed by the rate, carried between frames.
  float pending_ = 0;
  std::vector<Particle> particles_;
  std::mt19937 random_;
};

}  // namespace nk
