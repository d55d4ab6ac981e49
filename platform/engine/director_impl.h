#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/action_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/touch_dispatcher.h"

namespace engine {

class ParticleSystem;

// The director's moving parts. Nodes reach the scheduler, the action manager and the particle list
// through the director they registered with.
struct DirectorImpl {
  DirectorImpl() = default;
  DirectorImpl(const DirectorImpl&) = delete;
  DirectorImpl& operator=(const DirectorImpl&) = delete;
  // Lets go of the particle systems that still run here (loose ones that outlive it).
  ~DirectorImpl();

  // Declared before the scenes, so they go after them: a scene's nodes that go with it take their
  // timers, actions and particle systems out of lists that still stand. Loose nodes that outlive
  // the lists are let go by the lists' destructors and ~DirectorImpl.
  Scheduler scheduler;
  ActionManager actions;
  TouchDispatcher touches;
  std::vector<ParticleSystem*> particleSystems;  // running ones, in the order they entered

  std::unique_ptr<Scene> running;
  std::unique_ptr<Scene> outgoing;  // the old scene while a cross-fade runs
  Micros fadeLength = 0;
  Micros fadeElapsed = 0;

  struct Request {
    std::unique_ptr<Scene> scene;
    std::optional<float> fade;
  };
  std::optional<Request> pending;

  bool paused = false;
  bool ended = false;
  Micros now = 0;
  std::uint64_t frames = 0;
  Director::SceneObserver observer;

  // Destroys every scene (exit first), so nodes, timers and actions go before anything else.
  void shutdown();
  void applyPendingReplacement();
  void stepTransition(Micros dt);
  void finishTransition();
  void stepParticles(Micros dt);
  // The fade's progress 0..1 (1 when none runs).
  float fadeProgress() const;
};

}  // namespace engine
