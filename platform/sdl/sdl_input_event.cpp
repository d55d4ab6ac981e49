/*
 * Translates one SDL event at a time into the engine's InputEvent, keeping no state between calls.
 * Window and app lifecycle events share the same kinds, so a minimised window and an app sent to
 * the background look alike to the caller.
 */
#include "platform/sdl/sdl_input_event.h"

namespace engine::sdl {
namespace {

using Kind = InputEvent::Kind;

bool isBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// Only the number type changes: y still grows downwards from the top, as SDL gives it.
Point at(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

Kind windowKind(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return Kind::Minimised;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:  // a minimised window can come back straight to maximised
      return Kind::Restored;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Kind::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Kind::FocusGained;
    default:
      return Kind::Other;
  }
}

}  // namespace

InputEvent fromSdl(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return {Kind::Quit, {}};
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        return {Kind::Press, at(event.button.x, event.button.y)};
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        return {Kind::Release, at(event.button.x, event.button.y)};
      break;
    case SDL_MOUSEMOTION:
      // Sent for every motion, whether or not a button is held.
      return {Kind::Drag, at(event.motion.x, event.motion.y)};
    case SDL_KEYDOWN:
      // Holding the key down makes SDL repeat the event; skipping repeats gives one Back per
      // press.
      if (!event.key.repeat && isBackKey(event.key.keysym.sym)) return {Kind::Back, {}};
      break;
    case SDL_WINDOWEVENT:
      return {windowKind(event.window.event), {}};
    case SDL_APP_WILLENTERBACKGROUND:
      return {Kind::Minimised, {}};
    case SDL_APP_DIDENTERFOREGROUND:
      return {Kind::Restored, {}};
    default:
      break;
  }
  // Other mouse buttons, other keys and unlisted events end here as a default InputEvent.
  return {};
}

}  // namespace engine::sdl
