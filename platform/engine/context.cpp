/*
 * Builds the shared services in the order they depend on each other, takes them down in reverse,
 * and keeps a list of the live contexts. The last one in that list is what context() returns, and
 * the current logger is kept in step with it. Ending scenes moves a context to the end of the list
 * first, so code run by dying nodes finds the services it was using.
 */
#include "platform/engine/context.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/director_impl.h"
#include "platform/engine/live_scopes.h"

namespace engine {

namespace {

// A local static is made on first use, so it does not depend on the order in which globals are
// initialised.
LiveScopes<Context>& liveContexts() {
  static LiveScopes<Context> contexts;
  return contexts;
}

}  // namespace

Context::Context(ContextConfig config)
    : logger_(std::move(config.logSink)), openURL_(std::move(config.openURL)) {
  // Entered before the services are made, so context() already finds this object during their
  // construction.
  liveContexts().enter(*this);
  setCurrentLogger(&logger_);
  // The catalog comes first because the texture cache and the particle library are built on it.
  assets_ = std::make_unique<AssetCatalog>(std::move(config.assetRoot), logger_);
  textures_ = std::make_unique<TextureCache>(*assets_);
  particles_ = std::make_unique<ParticleLibrary>(*assets_, logger_);
  audio_ = config.audioDevice ? std::make_unique<AudioEngine>(std::move(config.audioDevice))
                              : std::make_unique<AudioEngine>();
  store_ = std::make_unique<SettingsStore>(std::move(config.storeFile), logger_,
                                           std::move(config.storeClaim));
  director_ = std::make_unique<Director>();
  director_->setWindowSize(config.windowSize);
}

void Context::endScenes() {
  liveContexts().raise(*this);
  setCurrentLogger(&logger_);
  director_->endScenes();
}

Context::~Context() {
  // Scenes first, while every service still stands: nodes unregister their timers and actions.
  endScenes();
  // The director's destructor ends the scenes once more, which finds nothing left to do.
  director_.reset();
  store_.reset();
  audio_.reset();
  particles_.reset();
  textures_.reset();
  assets_.reset();
  // Contexts may end in any order; the newest one still alive is current again.
  liveContexts().leave(*this);
  // With contexts A and B made in that order, ending A first leaves B current, and ending B first
  // gives the place back to A.
  Context* current = liveContexts().current();
  setCurrentLogger(current ? &current->logger() : nullptr);
}

void Context::openURL(const std::string& url) {
  // Without a host callback the request is dropped silently.
  if (openURL_) openURL_(url);
}

Context& context() {
  Context* current = liveContexts().current();
  if (!current) {
    std::fputs("engine::context(): no engine context is current (make an engine::Context first)\n",
               stderr);
    std::abort();
  }
  return *current;
}

bool hasContext() {
  return liveContexts().current() != nullptr;
}

}  // namespace engine
