/*
 * Declares the conversion from an SDL event to the engine's InputEvent.
 */
#pragma once

#include <SDL.h>

#include "platform/sdl/input_event.h"

namespace engine::sdl {

InputEvent fromSdl(const SDL_Event& event);

}  // namespace engine::sdl
