#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/script.h"
#include "platform/sdl/desktop_clock.h"
#include "platform/sdl/desktop_input.h"
#include "platform/sdl/desktop_options.h"
#include "platform/sdl/screenshot_queue.h"

namespace engine {
class HostSession;
class QuitSignals;
}  // namespace engine

namespace engine::sdl {

class Display;
class MixerAudioDevice;
class SdlCanvas;

// The desktop run's frames: events, the script, one director step, sound ends, drawing,
// screenshots, until something ends the run. The objects it drives belong to the caller.
class FrameLoop {
 public:
  struct Wiring {
    HostSession& session;
    Display& display;
    SdlCanvas& canvas;
    MixerAudioDevice* mixer;  // none when playing silently
  };

  FrameLoop(const DesktopOptions& options, const std::optional<std::vector<ScriptCommand>>& script,
            Wiring wiring);

  // Returns why the run ended, for the log.
  std::string run(const QuitSignals& signals);
  // True when a --screenshot-at that was due could not be made or written.
  bool screenshotFailed() const { return screenshots_.anyFailed(); }

 private:
  std::string frames(const QuitSignals& signals);
  // Each returns why the run ends, or nothing to go on.
  std::optional<std::string> deliverEvents();
  std::optional<std::string> stepAndDraw();
  std::optional<std::string> checkEnd(Micros now) const;
  // --close-window-at: at that moment, the event a click on the window's close button posts.
  void postCloseWhenDue(Micros now);
  Micros now() const;

  const DesktopOptions& options_;
  Wiring wiring_;
  std::optional<ScriptPlayer> player_;
  DesktopInput input_;
  DesktopClock clock_;
  ScreenshotQueue screenshots_;
  bool closePosted_ = false;
};

}  // namespace engine::sdl
