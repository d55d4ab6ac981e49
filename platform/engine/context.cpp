#include "platform/engine/context.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/director_impl.h"

namespace engine {

namespace {

// The one current context; each Context puts back the one before it, so nothing outlives a test.
Context* current = nullptr;

}  // namespace

Context::Context(ContextConfig config)
    : logger_(std::move(config.logSink)), openURL_(std::move(config.openURL)), previous_(current) {
  current = this;
  setCurrentLogger(&logger_);
  assets_ = std::make_unique<AssetCatalog>(std::move(config.assetRoot), logger_);
  textures_ = std::make_unique<TextureCache>(*assets_);
  audio_ = config.audioDevice ? std::make_unique<AudioEngine>(std::move(config.audioDevice))
                              : std::make_unique<AudioEngine>();
  store_ = std::make_unique<SettingsStore>(std::move(config.storeFile), logger_);
  director_ = std::make_unique<Director>();
  director_->setWindowSize(config.windowSize);
}

Context::~Context() {
  // Scenes first, while every service still stands: nodes unregister their timers and actions.
  director_->impl().shutdown();
  director_.reset();
  store_.reset();
  audio_.reset();
  textures_.reset();
  assets_.reset();
  // Unlink from the chain of contexts, even when a newer one is still current.
  if (current == this) {
    current = previous_;
  } else {
    for (Context* c = current; c; c = c->previous_) {
      if (c->previous_ == this) {
        c->previous_ = previous_;
        break;
      }
    }
  }
  setCurrentLogger(current ? &current->logger() : nullptr);
}

void Context::openURL(const std::string& url) {
  if (openURL_) openURL_(url);
}

Context& context() {
  if (!current) {
    std::fputs("engine::context(): no engine context is current (make an engine::Context first)\n",
               stderr);
    std::abort();
  }
  return *current;
}

bool hasContext() {
  return current != nullptr;
}

}  // namespace engine
