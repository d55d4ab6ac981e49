#include "platform/sdl/desktop_input.h"

#include "platform/host/host_session.h"
#include "platform/sdl/display.h"

namespace engine::sdl {
namespace {

constexpr int kMouseFinger = 0;

bool isBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

}  // namespace

DesktopInput::Outcome DesktopInput::handle(const SDL_Event& event, HostSession& session,
                                           const Display& display) {
  Director& director = session.context().director();
  switch (event.type) {
    case SDL_QUIT:
      return Outcome::Quit;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
        fingerDown_ = true;
        lastView_ = display.toView(
            {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        director.touchBegan(kMouseFinger, lastView_);
      }
      break;
    case SDL_MOUSEMOTION:
      if (fingerDown_) {
        lastView_ = display.toView(
            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        director.touchMoved(kMouseFinger, lastView_);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
        fingerDown_ = false;
        lastView_ = display.toView(
            {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        director.touchEnded(kMouseFinger, lastView_);
      }
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat && isBackKey(event.key.keysym.sym)) director.backKey();
      break;
    case SDL_WINDOWEVENT:
      windowEvent(event.window, session);
      break;
    default:
      break;
  }
  return Outcome::Continue;
}

void DesktopInput::releaseFinger(HostSession& session) {
  // A press that cannot end normally (the window lost the mouse) is cancelled where it last was.
  if (!fingerDown_) return;
  fingerDown_ = false;
  session.context().director().touchCancelled(kMouseFinger, lastView_);
}

void DesktopInput::windowEvent(const SDL_WindowEvent& event, HostSession& session) {
  const bool wasBackground = inBackground();
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      unfocused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      unfocused_ = false;
      break;
    default:
      return;
  }
  if (inBackground() == wasBackground) return;
  if (inBackground()) {
    releaseFinger(session);
    session.background();
  } else {
    session.foreground();
  }
}

}  // namespace engine::sdl
