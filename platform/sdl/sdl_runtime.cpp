/*
 * Starts SDL, SDL_image and SDL_ttf in that order and shuts them down in reverse when the object
 * goes; a start that fails part way undoes the steps before it.
 */
#include "platform/sdl/sdl_runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {

std::unique_ptr<SdlRuntime> SdlRuntime::start(std::string* error) {
  // The host installs its own SIGINT/SIGTERM handlers so that quitting always writes the settings.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // IMG_Init returns a mask of loaded formats, so the PNG bit itself is tested.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    if (error) *error = std::string("cannot start SDL_image: ") + IMG_GetError();
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    if (error) *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    IMG_Quit();
    SDL_Quit();
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<SdlRuntime>(new SdlRuntime());
}

SdlRuntime::~SdlRuntime() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace engine::sdl
