#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/canvas.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/geometry/geometry.h"

namespace engine {

class Action;
struct DirectorImpl;

// Runs the scene tree: one step(dt) per frame, deferred scene replacement with optional cross-fade,
// pause and resume, timers and actions, and the dispatch of touches and the Back key.
//
// Each frame: apply a pending replacement, then (unless paused) step actions, then timers, then the
// transition (and particle systems). Input arriving between frames is dispatched at once, in order.
class Director {
 public:
  Director();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // Window ----------------------------------------------------------------------------------------
  void setWindowSize(Size size) { windowSize_ = size; }
  Size winSize() const { return windowSize_; }
  // View coordinates (origin top left, y down) to GL coordinates (origin bottom left, y up).
  Point convertToGL(Point view) const { return {view.x, windowSize_.height - view.y}; }

  // Scenes ----------------------------------------------------------------------------------------
  void runWithScene(std::unique_ptr<Scene> scene);
  // Deferred to the start of the next frame; the last request before then wins. A request while a
  // transition runs first finishes that transition.
  void replaceScene(std::unique_ptr<Scene> scene);
  void replaceSceneWithFade(std::unique_ptr<Scene> scene, float seconds);
  Scene* runningScene() const;
  bool isInTransition() const;

  // Pause freezes timers, actions and transitions with their remaining time; touches, menus and
  // sound go on. Pausing twice or resuming when not paused changes nothing.
  void pause();
  void resume();
  bool isPaused() const;
  // Asks the host to quit.
  void end();
  // Exits and destroys every scene now, pending ones included. Hosts call Context::endScenes,
  // which makes the context current first, before the game that made the scenes goes.
  void endScenes();
  bool hasEnded() const;

  // Frame -----------------------------------------------------------------------------------------
  void step(Micros dt);
  void draw(Canvas& canvas) const;
  // Virtual time: the sum of all dt stepped so far (paused frames included).
  Micros now() const;
  std::uint64_t frameCount() const;

  // Input (view coordinates) ----------------------------------------------------------------------
  void touchBegan(int id, Point view);
  void touchMoved(int id, Point view);
  void touchEnded(int id, Point view);
  void touchCancelled(int id, Point view);  // delivered to the game as ended
  void backKey();

  // Observers for traces: (from, to, fade seconds or none). The first scene is reported with from
  // "".
  using SceneObserver = std::function<void(const std::string& from, const std::string& to,
                                           std::optional<float> fade)>;
  void setSceneObserver(SceneObserver observer);

  // Used by Node; the game calls the Node members instead. Declared outside the class, so that a
  // header can name it with a declaration, without this one.
  using Impl = DirectorImpl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 private:
  Size windowSize_{1024, 768};
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
