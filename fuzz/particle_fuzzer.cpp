// The particle description: what it accepts lies within the ranges and caps the particle system
// relies on, a system built from it stays within its caps, and what it refuses says why.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/particles.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// Every float the description carries, with the bound it must keep.
void requireWithin(float v, float bound) {
  require(std::isfinite(v) && std::fabs(v) <= bound);
}

void requireUnit(float v) {
  require(v >= 0 && v <= 1);
}

void checkAccepted(const engine::ParticleDescription& d) {
  require(d.maxParticles >= 0 && d.maxParticles <= engine::ParticleDescription::kMostParticles);
  constexpr float kMillion = 1e6f;
  for (float v : {d.duration, d.lifespan, d.lifespanVariance, d.speed, d.speedVariance, d.angle,
                  d.angleVariance, d.startSize, d.finishSize, d.sourceVariance.x,
                  d.sourceVariance.y, d.gravity.x, d.gravity.y}) {
    requireWithin(v, kMillion);
  }
  for (const engine::Color4& c : {d.startColor, d.finishColor}) {
    for (float v : {c.r, c.g, c.b, c.a}) requireUnit(v);
  }
  engine::ParticleSystem system(d);
  std::size_t before = 0;
  for (engine::Micros dt : {16667, 1000000, 16667, 250000}) {
    system.advance(dt);
    const std::size_t now = system.particles().size();
    require(now <= static_cast<std::size_t>(engine::ParticleDescription::kMostParticles));
    require(now <= before + engine::ParticleSystem::kMostEmittedPerFrame);
    before = now;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::ParticleDescription d;
  std::string error;
  if (engine::parseParticleDescription(text, d, &error)) {
    checkAccepted(d);
  } else {
    // The log line the system writes for a refused file is made of this reason.
    require(!error.empty());
    checkAccepted(d);  // a refusal leaves the built-in look
  }
  return 0;
}
