#include "platform/sdl/frame_loop.h"

#include <SDL.h>

#include <cstdio>

#include "platform/host/host_session.h"
#include "platform/host/quit_signals.h"
#include "platform/sdl/display.h"
#include "platform/sdl/game_moment.h"
#include "platform/sdl/host_log.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_input_event.h"

namespace engine::sdl {
namespace {

// How long a frame waits for an event while the window is in the background: the game is paused
// then, so ten frames a second are plenty and spare the machine.
constexpr int kBackgroundWaitMs = 100;

}  // namespace

FrameLoop::FrameLoop(const DesktopOptions& options,
                     const std::optional<std::vector<ScriptCommand>>& script, Wiring wiring)
    : options_(options),
      wiring_(wiring),
      input_([&display = wiring.display](Point window) { return display.toView(window); }),
      clock_(options.fps, options.fixedStep),
      screenshots_(options.screenshots) {
  if (script)
    player_.emplace(*script, [](const std::string& tree) { std::fputs(tree.c_str(), stdout); });
}

Micros FrameLoop::now() const {
  return wiring_.session.context().director().now();
}

std::string FrameLoop::run(const QuitSignals& signals) {
  const std::string reason = frames(signals);
  screenshots_.reportMissed(now());
  return reason;
}

std::string FrameLoop::frames(const QuitSignals& signals) {
  for (;;) {
    if (signals.requested()) return "a quit signal arrived";
    if (auto end = deliverEvents()) return *end;
    if (auto end = stepAndDraw()) return *end;
    if (auto end = checkEnd(now())) return *end;
    postCloseWhenDue(now());
    if (input_.inBackground() && !options_.fixedStep)
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    clock_.waitForNextFrame();
  }
}

std::optional<std::string> FrameLoop::deliverEvents() {
  // Input that arrived since the last frame goes to the game, in order, before the next step.
  SDL_Event event;
  // Every event is delivered, even after a close, so none is lost before the quit.
  bool closed = false;
  while (SDL_PollEvent(&event)) {
    if (input_.handle(fromSdl(event), wiring_.session) == DesktopInput::Outcome::Quit)
      closed = true;
  }
  if (closed) return "the window was closed";
  return std::nullopt;
}

std::optional<std::string> FrameLoop::stepAndDraw() {
  Context& engine = wiring_.session.context();
  const Micros dt = clock_.nextStep();
  if (player_) {
    player_->beforeFrame(wiring_.session, dt);
    if (player_->quitRequested()) return "the script quit";
  }
  wiring_.session.frame(dt);
  if (wiring_.mixer)
    for (const unsigned id : wiring_.mixer->takeFinished()) engine.audio().effectFinished(id);

  std::string error;
  if (!wiring_.display.beginFrame(engine.director().winSize(), &error)) {
    hostLog(error);
    return "drawing failed";
  }
  engine.director().draw(wiring_.canvas);
  wiring_.display.compose();
  screenshots_.takeDue(engine.director().now(), wiring_.display);
  // A fixed-step run does not wait for the clock, so it waits for the drawing: where presenting
  // neither flushes nor throttles (the offscreen driver's pbuffer), a GL driver would otherwise
  // queue frame after frame undrawn, hundreds of MB a minute.
  if (options_.fixedStep) wiring_.display.waitUntilDrawn();
  wiring_.display.present();
  return std::nullopt;
}

std::optional<std::string> FrameLoop::checkEnd(Micros now) const {
  if (wiring_.session.ended()) return "the game ended";
  if (player_ && player_->finished()) return "the script ended";
  if (options_.seconds && reachedMoment(now, *options_.seconds))
    return "the time given with --seconds ran out";
  return std::nullopt;
}

void FrameLoop::postCloseWhenDue(Micros now) {
  if (!options_.closeWindowAt || closePosted_ || !reachedMoment(now, *options_.closeWindowAt))
    return;
  SDL_Event close{};
  close.type = SDL_QUIT;
  SDL_PushEvent(&close);
  closePosted_ = true;
}

}  // namespace engine::sdl
