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
  // A write of the settings file: one of the game's flushes, or the pending values the host writes
  // on background and quit.
  enum class Save { GameFlush, PendingWrite };
  using SaveObserver = std::function<void(Save save, bool written)>;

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

  // Hears of every write of the settings file, after it, with whether the file was written.
  void setSaveObserver(SaveObserver observer) { onSave_ = std::move(observer); }
  // True once any write of the settings file has failed: progress may be lost.
  bool saveFailed() const { return saveFailed_; }

 private:
  void saved(Save save, bool written);
  void writePending();

  std::unique_ptr<Context> context_;
  std::unique_ptr<Application> app_;
  bool quit_ = false;
  bool saveFailed_ = false;
  SaveObserver onSave_;
};

}  // namespace engine
