#include "platform/sdl/desktop_input.h"

#include "platform/host/host_session.h"

namespace engine::sdl {
namespace {

constexpr int kMouseFinger = 0;

}  // namespace

DesktopInput::Outcome DesktopInput::handle(const InputEvent& event, HostSession& session) {
  Director& director = session.context().director();
  const bool wasBackground = inBackground();
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Quit:
      return Outcome::Quit;
    case Kind::Press:
      if (!fingerDown_) {
        fingerDown_ = true;
        lastView_ = toView_(event.window);
        director.touchBegan(kMouseFinger, lastView_);
      }
      break;
    case Kind::Drag:
      if (fingerDown_) {
        lastView_ = toView_(event.window);
        director.touchMoved(kMouseFinger, lastView_);
      }
      break;
    case Kind::Release:
      if (fingerDown_) {
        fingerDown_ = false;
        lastView_ = toView_(event.window);
        director.touchEnded(kMouseFinger, lastView_);
      }
      break;
    case Kind::Back:
      director.backKey();
      break;
    // Two reasons to be in the background, kept apart: restoring a window that still has no focus
    // leaves the game in the background.
    case Kind::Minimised:
    case Kind::Restored:
      minimised_ = event.kind == Kind::Minimised;
      break;
    case Kind::FocusLost:
    case Kind::FocusGained:
      unfocused_ = event.kind == Kind::FocusLost;
      break;
    case Kind::Other:
      break;
  }
  if (inBackground() != wasBackground) backgroundChange(session, wasBackground);
  return Outcome::Continue;
}

void DesktopInput::backgroundChange(HostSession& session, bool wasBackground) {
  if (wasBackground) {
    session.foreground();
    return;
  }
  // A press that cannot end normally (the window lost the mouse) is cancelled where it last was.
  if (fingerDown_) {
    fingerDown_ = false;
    session.context().director().touchCancelled(kMouseFinger, lastView_);
  }
  session.background();
}

}  // namespace engine::sdl
