#include "platform/sdl/frame_loop.h"

#include <SDL.h>

#include <cstdio>

#include "platform/host/host_session.h"
#include "platform/sdl/display.h"
#include "platform/sdl/host_log.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_input_event.h"

namespace engine::sdl {
namespace {

constexpr double kSameMoment = 1e-9;
constexpr int kBackgroundWaitMs = 100;

}  // namespace

FrameLoop::FrameLoop(const DesktopOptions& options,
                     const std::optional<std::vector<ScriptCommand>>& script, Parts parts)
    : options_(options),
      parts_(parts),
      input_([&display = parts.display](Point window) { return display.toView(window); }),
      clock_(options.fps, options.fixedStep),
      screenshots_(options.screenshots) {
  if (script)
    player_.emplace(*script, [](const std::string& tree) { std::fputs(tree.c_str(), stdout); });
}

std::string FrameLoop::run(const QuitSignals& signals) {
  const std::string reason = frames(signals);
  screenshots_.reportMissed(toSeconds(parts_.session.context().director().now()));
  return reason;
}

std::string FrameLoop::frames(const QuitSignals& signals) {
  for (;;) {
    if (signals.requested()) return "a quit signal arrived";
    if (auto end = deliverEvents()) return *end;
    if (auto end = stepAndDraw()) return *end;
    if (auto end = checkEnd(toSeconds(parts_.session.context().director().now()))) return *end;
    // A window in the background shows a paused game: no need to draw it sixty times a second.
    if (input_.inBackground() && !options_.fixedStep)
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    clock_.waitForNextFrame();
  }
}

std::optional<std::string> FrameLoop::deliverEvents() {
  // Input that arrived since the last frame goes to the game, in order, before the next step.
  SDL_Event event;
  bool closed = false;
  while (SDL_PollEvent(&event))
    closed = input_.handle(fromSdl(event), parts_.session) == DesktopInput::Outcome::Quit || closed;
  if (closed) return "the window was closed";
  return std::nullopt;
}

std::optional<std::string> FrameLoop::stepAndDraw() {
  Context& engine = parts_.session.context();
  const Micros dt = clock_.nextStep();
  if (player_) {
    player_->beforeFrame(parts_.session, dt);
    if (player_->quitRequested()) return "the script quit";
  }
  parts_.session.frame(dt);
  if (parts_.mixer)
    for (const unsigned id : parts_.mixer->takeFinished()) engine.audio().effectFinished(id);

  std::string error;
  if (!parts_.display.beginFrame(engine.director().winSize(), &error)) {
    hostLog(error);
    return "drawing failed";
  }
  engine.director().draw(parts_.canvas);
  parts_.display.compose();
  screenshots_.takeDue(toSeconds(engine.director().now()), parts_.display);
  parts_.display.present();
  return std::nullopt;
}

std::optional<std::string> FrameLoop::checkEnd(double now) {
  if (parts_.session.ended()) return "the game ended";
  if (player_ && player_->finished()) return "the script ended";
  if (options_.seconds && now >= *options_.seconds - kSameMoment)
    return "the time given with --seconds ran out";
  if (options_.closeWindowAt && !closePosted_ && now >= *options_.closeWindowAt - kSameMoment) {
    // The same event a click on the window's close button posts.
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    closePosted_ = true;
  }
  return std::nullopt;
}

}  // namespace engine::sdl
