#pragma once

#include <optional>
#include <string>

#include "platform/host/screen_registry.h"

namespace engine {

class Application;
class Director;

// The `--start NAME` option both hosts take: the game's screens are asked for before the game
// starts, so a wrong name is refused before anything runs, and the named screen replaces the title
// once the game has started.
class StartScreen {
 public:
  StartScreen(Application& application, std::optional<std::string> name);

  // The line to show for a name the game does not register ("unknown screen ..., known screens:
  // ..."); none when no name was given or the name is known.
  std::optional<std::string> problem() const;
  // Asks for the named screen in place of the running one; does nothing without a known name.
  void open(Director& director) const;

 private:
  ScreenRegistry screens_;
  std::optional<std::string> name_;
};

}  // namespace engine
