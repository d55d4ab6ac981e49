#pragma once

#include <functional>
#include <memory>

#include "platform/engine/context.h"
#include "platform/host/application.h"

namespace engine {

// The part of a host that is the same on every platform: it owns the context and the application
// object, delivers the application events, steps frames, and makes sure no written setting is lost
// when the process goes to the background or quits.
class HostSession {
 public:
  using AppFactory = std::function<std::unique_ptr<Application>()>;

  HostSession(ContextConfig config, AppFactory makeApp);
  ~HostSession();

  Context& context() { return *context_; }
  Application& application() { return *app_; }

  bool start();           // the start event
  void frame(Micros dt);  // one director step
  void background();      // the background event, then pending settings are written
  void foreground();      // the foreground event
  void quit();            // pending settings are written; idempotent
  bool ended() const;     // the game ended the engine, or quit() was called

 private:
  std::unique_ptr<Context> context_;
  std::unique_ptr<Application> app_;
  bool quit_ = false;
};

}  // namespace engine
