#pragma once

#include <string>

namespace engine::sdl {

// Where a message for the player may go besides stderr. A player who started the game from a menu
// sees no terminal, so what they must know (progress is not saved, the game is already open) also
// goes in a message box. A box waits for a click, so it is never shown where nobody can click it:
// under the offscreen or dummy video drivers, or in a fixed-step run (tests, recordings).
struct PlayerNotice {
  bool fixedStep = false;
};

// True when a message box may be shown: a video driver a person can see, and no fixed step. Asked
// of the driver SDL runs on, or, before SDL has started, of SDL_VIDEODRIVER.
bool messageBoxAllowed(const PlayerNotice& notice);

// The message on stderr (as the host's own lines go) and, where allowed, in a message box titled
// `title`. Returns once the player has closed the box.
void tellPlayer(const PlayerNotice& notice, const std::string& title, const std::string& message);

}  // namespace engine::sdl
