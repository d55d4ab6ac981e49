#include "app/game_application.h"

#include <iterator>
#include "app/ad_hook.h"
#include "app/progress.h"
#include "app/screen_links.h"
#include "app/settings_keys.h"

#include "platform/engine/context.h"

bool AppDelegate::start() {
  engine::Context& ctx = engine::context();
  ctx.store().keepKeys({std::begin(settings_keys::kAll), std::end(settings_keys::kAll)});
  // The title's creation step runs before the store is read; it only looks at `sound`.
  auto title = makeTitleScene();
  if (isFirstRun(ctx.store())) writeFirstRunDefaults(ctx.store(), gameState_.state());
  loadProgress(ctx.store(), gameState_.state());
  ctx.store().flush();
  ctx.director().runWithScene(std::move(title));
  callAdHook();
  return true;
}

void AppDelegate::enterBackground() {
  engine::Context& ctx = engine::context();
  if (!inBackground_) {
    inBackground_ = true;
    resumeMusic_ = ctx.audio().isBackgroundMusicPlaying();
  }
  ctx.director().pause();
  ctx.audio().pauseBackgroundMusic();
  ctx.audio().stopAllEffects();
}

void AppDelegate::enterForeground() {
  engine::Context& ctx = engine::context();
  if (!inBackground_) return;
  inBackground_ = false;
  // A pause popup keeps the engine (and the music with it) paused until its own Resume.
  if (runningScreenHoldsPause()) return;
  ctx.director().resume();
  if (resumeMusic_) ctx.audio().resumeBackgroundMusic();
}

void AppDelegate::registerScreens(engine::ScreenRegistry& registry) {
  registerGameScreens(registry);
}

std::unique_ptr<engine::Application> makeGameApplication() {
  return std::make_unique<AppDelegate>();
}
