/*
 * Emits particles over time and draws them, storing only a seed, birth, death and emitter matrix
 * for each. StartEmitting sets when the next burst, the next streamed particle and the end are
 * due; Advance moves the clock, removes the dead and emits what has come due. Draw asks the style
 * for each pose at the particle's present age. Play and Stop also reach the systems of child
 * objects. Stop only ends emission, while disabling discards the living particles too.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace morvane {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr float kShortestRound = 0.01f;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Particles only decorate, so they leave the game's own chances alone.
PerRun<RandomStream> seeds;

// From the image's coordinates to the screen's. Only the emitter's size reaches the image, not its turn or
// its mirroring.
Mat4 PlaceParticle(const ParticlePose& pose, const Mat4& emitterToScreen, bool alignToVelocity) {
  const Vec2 scales = ScaleOf(emitterToScreen);
  const float scale = std::max(scales.x, scales.y);
  float angle = glm::radians(pose.degrees);
  if (alignToVelocity) {
    // The zero w leaves out the emitter's position, since a velocity is only turned and scaled.
    const Vec2 velocity = Vec2(emitterToScreen * Vec4(pose.velocity, 0, 0)) + pose.fallVelocity * scale;
    // An unturned image points up, so a particle going right gets atan2(-1, 0), a quarter turn
    // clockwise.
    angle += std::atan2(-velocity.x, velocity.y);
  }
  const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * scale;

  Mat4 matrix(1);
  matrix[0] = Vec4(right * pose.scale.x, 0, 0);
  matrix[1] = Vec4(Vec2(-right.y, right.x) * pose.scale.y, 0, 0);
  matrix[3] = Vec4(Project(emitterToScreen, pose.offset) + pose.fall * scale, 0, 1);
  return matrix;
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  style.Describe(fields);
  fields.Optional("burst", burst).Check([this] {
    return burst > 0 || rate > 0 ? "" : "needs a burst or a rate";
  });
  fields.Optional("rate", rate);
  fields.Optional("duration", duration);
  fields.Optional("delay", delay);
  fields.Optional("looping", looping);
  fields.Optional("playOnAwake", playOnAwake);
  fields.Optional("prewarm", prewarm);
  fields.Optional("worldSpace", worldSpace);
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles.empty() || style.images.empty()) return;

  // One texture an image serves every size of particle, so that they are drawn together.
  const float pixelsPerUnit = ScaleOf(list.WorldToScreen()).x * UsualScale();
  std::vector<TexturePtr> textures;
  for (const Image& image : style.images) {
    textures.push_back(list.TextureFor(image, image.Bounds().Size() * pixelsPerUnit));
  }

  const Mat4 toScreen = ToScreen(list);
  for (const Particle& particle : particles) {
    // Subtracted in double before narrowing, so that ages stay precise when the clock is large.
    const ParticlePose pose = style.PoseOf(particle.seed, static_cast<float>(clock - particle.birth));
    const Mat4 emitter = worldSpace ? list.WorldToScreen() * particle.emitterAtBirth : toScreen;
    list.AddQuad(textures[pose.imageIndex], PlaceParticle(pose, emitter, style.alignToVelocity),
                 style.images[pose.imageIndex].Bounds(), pose.color);
  }
}

void ParticleSystem::Preload() const {
  for (const Image& image : style.images) image.Preload(UsualScale());
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Self().GetAllInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : Self().GetAllInChildren<ParticleSystem>())
    system->isEmitting = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) StartEmitting();
}

void ParticleSystem::OnDisable() {
  isEmitting = false;
  particles.clear();
}

void ParticleSystem::Update() {
  if (IsPlaying()) Advance(Time::Delta());
}

void ParticleSystem::StartEmitting() {
  if (isEmitting) return;
  isEmitting = true;
  // Emit counts up from here, because EvenShare relies on consecutive seeds.
  nextSeed = seeds->Bits();
  // Prewarming starts one longest lifetime in the past: with a clock of 0, no delay and lifetimes
  // up to 3, births begin at -3, and the next Advance adds those still alive.
  const double start = clock + delay - (prewarm ? style.lifetime.high : 0);
  emissionEnd = looping ? kNever : start + std::max(duration, kShortestRound);
  nextBurst = start;
  nextInStream = rate > 0 ? start : kNever;
}

// Particles are born at their exact moments, however long the frame was.
void ParticleSystem::Advance(double seconds) {
  clock += seconds;
  std::erase_if(particles, [this](const Particle& particle) { return particle.death <= clock; });
  if (!isEmitting) return;

  while (nextBurst <= clock) {
    for (int i = 0; i < burst; ++i) Emit(nextBurst);
    // The least round length keeps this loop moving when duration is 0; without it nextBurst would
    // never pass the clock.
    nextBurst = looping ? nextBurst + std::max(duration, kShortestRound) : kNever;
  }
  // At a rate of 20, a frame of 0.1 seconds emits about two particles, born 0.05 seconds apart. A
  // system started without a rate has an infinite nextInStream, so the loop does not run.
  for (; nextInStream <= clock && nextInStream < emissionEnd; nextInStream += 1.0 / rate) Emit(nextInStream);
  isEmitting = clock < emissionEnd;
}

void ParticleSystem::Emit(double birth) {
  // A seed is used up even when its particle is already dead or over the limit, so dropping one
  // does not shift the seeds after it.
  const std::uint64_t seed = nextSeed++;
  const double death = birth + style.LifetimeOf(seed);
  if (death <= clock || particles.size() >= kMostParticles) return;
  particles.push_back({seed, birth, death, worldSpace ? Self().LocalToWorld() : Mat4(1)});
}

// Between the largest that a particle gets and the size of most, so that neither blurs nor shimmers.
float ParticleSystem::UsualScale() const {
  // With sizes from 1 to 3 and a peak growth of 2, the result is 2 * 2 = 4 times PictureScale.
  const float growth = style.sizeOverLife.empty() ? 1 : std::ranges::max(style.sizeOverLife);
  return PictureScale() * growth * (style.size.low + style.size.high) / 2;
}

}  // namespace morvane
