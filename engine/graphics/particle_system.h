#pragma once

#include <vector>

#include "engine/graphics/particle_style.h"
#include "engine/graphics/renderer.h"

namespace morvane {

// Gives off particles for `duration` seconds, or round after round: a burst as each round starts, and a
// steady stream all through it. Hiding it removes them.
class ParticleSystem final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  void Preload() const override;

  // These two also reach the systems below this one, so that an effect of several layers acts as one. Playing
  // does nothing to a system that is still emitting. Stopping lets the particles live out their lives.
  void Play();
  void Stop();

  // Whether it emits, or still has particles.
  bool IsPlaying() const { return isEmitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  ParticleStyle style;
  int burst = 0;
  float rate = 0;  // Particles a second.
  float duration = 1;
  float delay = 0;
  bool looping = false;
  bool playOnAwake = true;  // Plays whenever it is shown.
  bool prewarm = false;     // Starts as if it had been running for a while.
  bool worldSpace = false;  // Particles stay behind when the emitter moves.

 private:
  struct Particle {
    std::uint64_t seed = 0;
    double birth = 0;
    double death = 0;
    Mat4 emitterAtBirth{1};
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void StartEmitting();
  void Advance(double seconds);
  void Emit(double birth);
  float UsualScale() const;

  std::vector<Particle> particles;
  bool isEmitting = false;
  std::uint64_t nextSeed = 0;

  // On the system's own clock, which runs while it is playing.
  double clock = 0;
  double emissionEnd = 0;
  double nextBurst = 0;
  double nextInStream = 0;
};

}  // namespace morvane
