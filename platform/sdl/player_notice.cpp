#include "platform/sdl/player_notice.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/sdl/host_log.h"

namespace engine::sdl {
namespace {

// Drivers that draw for no one: a box there would wait for a click that never comes.
bool unseenDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

bool messageBoxAllowed(const PlayerNotice& notice) {
  if (notice.fixedStep) return false;
  if (const char* running = SDL_GetCurrentVideoDriver()) return !unseenDriver(running);
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked == nullptr || !unseenDriver(asked);
}

void tellPlayer(const PlayerNotice& notice, const std::string& title, const std::string& message) {
  hostLog(message);
  if (!messageBoxAllowed(notice)) return;
  // Without a display the box fails at once; stderr has the message already.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine::sdl
