#include "platform/host/host_session.h"

namespace engine {

HostSession::HostSession(ContextConfig config, AppFactory makeApp)
    : context_(std::make_unique<Context>(std::move(config))), app_(makeApp()) {
  context_->store().setFlushObserver([this](bool written) { saved(Save::GameFlush, written); });
}

HostSession::~HostSession() {
  quit();
  // The scenes go, on this session's own context, while the game state they point into still
  // stands, then the game's object while the engine it talks to still stands.
  context_->endScenes();
  app_.reset();
  context_.reset();
}

bool HostSession::start() {
  return app_->start();
}

void HostSession::frame(Micros dt) {
  context_->director().step(dt);
}

void HostSession::background() {
  app_->enterBackground();
  // The process may be killed in the background without another word: nothing written may be lost.
  writePending();
}

void HostSession::foreground() {
  app_->enterForeground();
}

void HostSession::quit() {
  if (quit_) return;
  quit_ = true;
  writePending();
}

bool HostSession::ended() const {
  return quit_ || context_->director().hasEnded();
}

void HostSession::writePending() {
  SettingsStore& store = context_->store();
  if (store.hasPendingWrites()) saved(Save::PendingWrite, store.writePending());
}

void HostSession::saved(Save save, bool written) {
  if (!written) saveFailed_ = true;
  if (onSave_) onSave_(save, written);
}

}  // namespace engine
