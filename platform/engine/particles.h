#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace engine {

struct DirectorImpl;

// What a particle description file holds (an XML property list with these keys).
struct ParticleDescription {
  // A hint's sparkle needs dozens; a few thousand is plenty for any look and keeps a hostile file
  // from asking for millions.
  static constexpr int kMostParticles = 5000;

  int maxParticles = 40;  // 0 .. kMostParticles
  float duration = -1;    // seconds; -1 emits forever
  float lifespan = 1, lifespanVariance = 0;
  float speed = 50, speedVariance = 0;
  float angle = 90, angleVariance = 360;  // degrees
  float startSize = 16, finishSize = 4;
  Color4 startColor{1, 1, 0.5f, 1};
  Color4 finishColor{1, 1, 1, 0};
  Point sourceVariance;
  Point gravity;
  std::string textureName;  // optional picture for each particle
};

// Parses the property-list text; false with a message in *error when it is not a readable dict or a
// number lies outside its key's range (maxParticles 0 to kMostParticles, colours 0 to 1, the others
// within a million).
bool parseParticleDescription(const std::string& text, ParticleDescription& out,
                              std::string* error);

// An emitter anchored at its position. It simulates in engine time (deterministic, seeded), stepped
// by the director each frame while it is running and the engine is not paused.
class ParticleSystem : public Node {
 public:
  struct Particle {
    Point position;  // relative to the emitter
    Color4 color;
    float size = 0;
    float age = 0, life = 1;
    Point velocity;
  };

  // Made from the context's ParticleLibrary: a missing or unreadable description logs one line and
  // falls back to built-in defaults; a file too large to read gives none, and the caller goes on
  // without particles.
  static std::unique_ptr<ParticleSystem> create(const std::string& descriptionFile);
  explicit ParticleSystem(ParticleDescription description);
  ~ParticleSystem() override;

  // No frame emits more than this, however long it lasts or however short the particles live.
  static constexpr int kMostEmittedPerFrame = 1000;

  void advance(Micros dt);
  const std::vector<Particle>& particles() const { return particles_; }
  const ParticleDescription& description() const { return description_; }
  bool isActive() const { return active_; }

  void onEnter() override;
  void onExit() override;
  void drawContent(Canvas& canvas, float opacity) const override;
  std::string kind() const override { return "particles"; }
  std::string describe() const override { return sourceName_; }

 private:
  friend struct DirectorImpl;  // forgets steppedBy_ when it goes first

  void emitOne();
  float random01();
  void leaveSteppingDirector();

  ParticleDescription description_;
  std::string sourceName_;
  std::vector<Particle> particles_;
  double emitAccumulator_ = 0;
  double elapsed_ = 0;
  bool active_ = true;
  std::uint64_t rngState_ = 0x9E3779B97F4A7C15ull;
  // The director that steps it while it runs.
  DirectorImpl* steppedBy_ = nullptr;
};

}  // namespace engine
