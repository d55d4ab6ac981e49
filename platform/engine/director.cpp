/*
 * Drives scenes through three slots: a pending request, the running scene, and the outgoing one
 * that stays alive during a cross-fade. Replacement calls just fill the pending slot, and the next
 * step moves the scene on, so a scene is not destroyed by its own request while its code is still
 * executing. Each step also advances the clock, actions, timers, the fade and the particles.
 * Touches and the Back key go straight to the dispatcher between steps.
 */
#include "platform/engine/director.h"

#include <algorithm>

#include "platform/engine/context.h"
#include "platform/engine/director_impl.h"
#include "platform/engine/particles.h"

namespace engine {

namespace {

std::string nameOf(const Scene* scene) {
  return scene ? scene->name() : std::string();
}

// Exit first, so the scene's nodes stop before they are destroyed.
void retire(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  // A scene that was never entered gets no exit call.
  if (scene->isRunning()) scene->onExit();
  scene.reset();
}

// A call without a scene is a slip in the caller; the running scene stays and the log says why.
bool refuseMissing(const std::unique_ptr<Scene>& scene, const char* call) {
  if (scene) return false;
  if (hasContext()) context().logger().printf("director: %s without a scene, ignored", call);
  return true;
}

}  // namespace

// Impl --------------------------------------------------------

DirectorImpl::~DirectorImpl() {
  // These systems may outlive the director, so their pointer back to it is cleared.
  for (ParticleSystem* system : particleSystems) system->steppedBy_ = nullptr;
}

// Tracked touches are forgotten before the scenes go. A pending scene was never entered, so it is
// destroyed without an exit. Calling this again finds empty slots and does nothing.
void Director::Impl::shutdown() {
  touches.forgetAll();
  pending.reset();
  retire(outgoing);
  retire(running);
}

void Director::Impl::finishTransition() {
  retire(outgoing);
  fadeLength = fadeElapsed = 0;
}

void Director::Impl::applyPendingReplacement() {
  if (!pending) return;
  // The request is taken out before any scene code runs, so a replacement asked for in onEnter,
  // onExit or the observer is kept for the next frame.
  Request request = std::move(*pending);
  pending.reset();
  if (!request.scene) return;

  // A request during a cross-fade first ends that fade at once.
  finishTransition();
  touches.forgetAll();
  // The name is read now because the old scene is moved or destroyed below.
  const std::string from = nameOf(running.get());
  const std::string to = request.scene->name();
  if (request.fade) {
    // In a fade the old scene is not exited yet; that happens in finishTransition, after the new
    // scene has entered. In a plain cut the old one is gone before the new one enters.
    outgoing = std::move(running);
    // A negative length counts as zero, and such a fade ends in the first step that is not paused.
    fadeLength = std::max<Micros>(toMicros(*request.fade), 0);
    fadeElapsed = 0;
  } else {
    retire(running);
  }
  running = std::move(request.scene);
  running->onEnter();
  if (observer) observer(from, to, request.fade);
}

void Director::Impl::stepTransition(Micros dt) {
  if (!outgoing) return;
  // The frame that starts a fade counts too. With a length of 500 and steps of 200, the elapsed
  // time goes 200, 400, 600 and the fade ends in the third step.
  fadeElapsed += dt;
  if (fadeElapsed >= fadeLength) finishTransition();
}

void Director::Impl::stepParticles(Micros dt) {
  // Copy: a system may leave the scene while another advances (none does today, but it costs
  // little).
  const std::vector<ParticleSystem*> systems = particleSystems;
  for (ParticleSystem* system : systems) {
    // Looks the pointer up without following it, so a system that has left is skipped even if it
    // was destroyed. One that joins during the loop first advances in the next frame.
    if (std::find(particleSystems.begin(), particleSystems.end(), system) !=
        particleSystems.end()) {
      system->advance(dt);
    }
  }
}

float Director::Impl::fadeProgress() const {
  // A zero length returns here, before the division.
  if (!outgoing || fadeLength <= 0) return 1;
  return std::clamp(static_cast<float>(fadeElapsed) / static_cast<float>(fadeLength), 0.0f, 1.0f);
}

// Director ----------------------------------------------------

Director::Director() : impl_(std::make_unique<Impl>()) {}

Director::~Director() {
  endScenes();
}

void Director::endScenes() {
  impl_->shutdown();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  if (refuseMissing(scene, "runWithScene")) return;
  // The first scene enters at once. With a scene already running the call becomes an ordinary
  // deferred replacement.
  if (impl_->running) {
    replaceScene(std::move(scene));
    return;
  }
  impl_->running = std::move(scene);
  impl_->running->onEnter();
  if (impl_->observer) impl_->observer("", impl_->running->name(), std::nullopt);
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
  if (refuseMissing(scene, "replaceScene")) return;
  // Overwrites an earlier request, along with its fade; the scene it held is destroyed without
  // having entered.
  impl_->pending = Impl::Request{std::move(scene), std::nullopt};
}

void Director::replaceSceneWithFade(std::unique_ptr<Scene> scene, float seconds) {
  if (refuseMissing(scene, "replaceSceneWithFade")) return;
  impl_->pending = Impl::Request{std::move(scene), seconds};
}

Scene* Director::runningScene() const {
  return impl_->running.get();
}
bool Director::isInTransition() const {
  return impl_->outgoing != nullptr;
}

void Director::pause() {
  impl_->paused = true;
}
void Director::resume() {
  impl_->paused = false;
}
bool Director::isPaused() const {
  return impl_->paused;
}
void Director::end() {
  impl_->ended = true;
}
bool Director::hasEnded() const {
  return impl_->ended;
}

void Director::step(Micros dt) {
  // A negative dt counts as zero, so the clock cannot run backwards.
  dt = std::max<Micros>(dt, 0);
  impl_->now += dt;
  ++impl_->frames;
  impl_->applyPendingReplacement();
  // Time, the frame count and replacements go on while paused, but a fade started then waits for
  // resume. The flag is read once per step, so a pause from an action or timer takes effect in the
  // next step.
  if (impl_->paused) return;
  impl_->actions.update(dt);
  impl_->scheduler.update(dt);
  impl_->stepTransition(dt);
  impl_->stepParticles(dt);
}

Micros Director::now() const {
  return impl_->now;
}
std::uint64_t Director::frameCount() const {
  return impl_->frames;
}

void Director::setSceneObserver(SceneObserver observer) {
  impl_->observer = std::move(observer);
}

// Input -------------------------------------------------------

namespace {

Touch makeTouch(const Director& director, int id, Point view) {
  return Touch{id, view, director.convertToGL(view)};
}

}  // namespace

void Director::touchBegan(int id, Point view) {
  // During a cross-fade no touch reaches either scene.
  impl_->touches.began(isInTransition() ? nullptr : impl_->running.get(),
                       makeTouch(*this, id, view));
}

// Moves and ends are passed on during a fade as well. Touches from before the swap were forgotten
// when the new scene came in.
void Director::touchMoved(int id, Point view) {
  impl_->touches.moved(makeTouch(*this, id, view));
}
void Director::touchEnded(int id, Point view) {
  impl_->touches.ended(makeTouch(*this, id, view));
}
void Director::touchCancelled(int id, Point view) {
  impl_->touches.cancelled(makeTouch(*this, id, view));
}

void Director::backKey() {
  if (!isInTransition()) impl_->touches.backKey(impl_->running.get());
}

}  // namespace engine
