/*
 * Simulates and draws the particles of one emitter. An emitter is built from a description in the
 * current context's library, joins that context's director list when it enters a scene, and leaves
 * the list on exit or destruction. Each step moves the living particles, drops the expired ones
 * and then, while the emitter is active, emits new ones. Particle positions are offsets from the
 * emitter, turned into window points only when drawn, so living particles follow the node.
 */
#include "platform/engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/canvas.h"
#include "platform/engine/context.h"
#include "platform/engine/director_impl.h"

namespace engine {

namespace {

// A particle lives at least this long (seconds), so its age-to-life ratio stays defined.
constexpr float kShortestLife = 0.001f;

// Emitting counts whole particles; the tolerance keeps sixty frames of 1/60 s worth exactly one
// second of particles despite rounding.
constexpr double kWholeParticleTolerance = 1e-9;

float lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

Color4 lerp(Color4 from, Color4 to, float t) {
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t),
          lerp(from.a, to.a, t)};
}

}  // namespace

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& descriptionFile) {
  const ParticleDescription* description = context().particles().find(descriptionFile);
  if (!description) return nullptr;
  auto system = std::make_unique<ParticleSystem>(*description);
  system->sourceName_ = descriptionFile;
  return system;
}

ParticleSystem::ParticleSystem(ParticleDescription description)
    : description_(std::move(description)) {
  setContentSize({0, 0});
}

ParticleSystem::~ParticleSystem() {
  leaveSteppingDirector();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Entering again keeps the first registration, so the emitter is listed only once.
  if (steppedBy_) return;
  steppedBy_ = &context().director().impl();
  steppedBy_->particleSystems.push_back(this);
}

void ParticleSystem::onExit() {
  leaveSteppingDirector();
  Node::onExit();
}

void ParticleSystem::leaveSteppingDirector() {
  // The director it entered with, whichever context is current now.
  if (!steppedBy_) return;
  std::erase(steppedBy_->particleSystems, this);
  steppedBy_ = nullptr;
}

float ParticleSystem::random01() {
  // xorshift64*: small, fast and the same on every platform, so runs repeat exactly.
  rngState_ ^= rngState_ >> 12;
  rngState_ ^= rngState_ << 25;
  rngState_ ^= rngState_ >> 27;
  // The top 24 bits fit a float exactly, so the result stays below 1. The state must never be
  // zero: the shifts would keep it there.
  const std::uint64_t bits = (rngState_ * 0x2545F4914F6CDD1Dull) >> 40;  // 24 bits
  return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

void ParticleSystem::emitOne() {
  const ParticleDescription& d = description_;
  // Spreads evenly around zero: with variance 20, a draw of 0.75 gives 20 * 0.5 = 10. The order of
  // these calls decides which draw each property gets, so reordering them changes a repeated run.
  auto spread = [this](float variance) { return variance * (random01() * 2 - 1); };
  Particle p;
  p.life = std::max(kShortestLife, d.lifespan + spread(d.lifespanVariance));
  const float angle = (d.angle + spread(d.angleVariance)) * std::numbers::pi_v<float> / 180;
  const float speed = d.speed + spread(d.speedVariance);
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.position = {spread(d.sourceVariance.x), spread(d.sourceVariance.y)};
  p.color = d.startColor;
  p.size = d.startSize;
  particles_.push_back(p);
}

void ParticleSystem::advance(Micros dt) {
  const double exactSeconds = toSeconds(std::max<Micros>(dt, 0));
  const auto seconds = static_cast<float>(exactSeconds);
  const ParticleDescription& d = description_;
  for (Particle& p : particles_) {
    p.age += seconds;
    // Velocity changes before position, so this step's gravity already counts in the move.
    p.velocity.x += d.gravity.x * seconds;
    p.velocity.y += d.gravity.y * seconds;
    p.position.x += p.velocity.x * seconds;
    p.position.y += p.velocity.y * seconds;
    const float t = std::min(1.0f, p.age / p.life);
    p.color = lerp(d.startColor, d.finishColor, t);
    p.size = std::max(0.0f, lerp(d.startSize, d.finishSize, t));
  }
  // Expired particles go before emission, which frees their places for this same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  if (!active_) return;
  elapsed_ += seconds;
  const int capacity = std::clamp(d.maxParticles, 0, ParticleDescription::kMostParticles);
  // Fills the capacity once per lifespan: 100 particles living 2 s give 50 a second. A 1/60 s step
  // adds about 0.83, so the first particle comes on the second step and about 0.67 carries over.
  const double rate = d.lifespan > 0 ? capacity / static_cast<double>(d.lifespan) : capacity;
  emitAccumulator_ += rate * exactSeconds;
  int emitted = 0;
  while (emitAccumulator_ >= 1 - kWholeParticleTolerance &&
         static_cast<int>(particles_.size()) < capacity && emitted < kMostEmittedPerFrame) {
    emitOne();
    emitAccumulator_ -= 1;
    ++emitted;
  }
  // A full system, or a frame that reached its share, does not save up a burst for later.
  if (static_cast<int>(particles_.size()) >= capacity || emitted >= kMostEmittedPerFrame) {
    emitAccumulator_ = 0;
  }
  // A negative duration never ends. The check follows emission, so the step that reaches the
  // duration still emits, and living particles play out afterwards.
  if (d.duration >= 0 && elapsed_ >= d.duration) active_ = false;
}

void ParticleSystem::drawContent(Canvas& canvas, float opacity) const {
  const float scale = worldScaleX();
  const Size size = contentSize();
  // convertToWorldSpace subtracts this same anchor offset, so a particle at offset zero lands on
  // the node's position.
  const Point emitter{anchorPoint().x * size.width, anchorPoint().y * size.height};
  for (const Particle& p : particles_) {
    Color4 colour = p.color;
    colour.a *= opacity;
    canvas.drawDot(convertToWorldSpace({emitter.x + p.position.x, emitter.y + p.position.y}),
                   p.size * scale, colour);
  }
}

}  // namespace engine
