#pragma once

namespace engine {

class ScreenRegistry;

// The game's application object. The host makes exactly one and delivers the three events to it.
class Application {
 public:
  virtual ~Application() = default;
  // Called once after the engine is ready; false means the game could not start.
  virtual bool start() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  // Screens a host may start by name instead of the title (tests and QA); none by default. A host
  // may ask this of an object it never starts, to check a name before it opens a window.
  virtual void registerScreens(ScreenRegistry& /*registry*/) {}
};

}  // namespace engine
