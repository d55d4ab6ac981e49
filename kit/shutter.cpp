/*
 * Adds three panels that slide shut over a screen and apart again. buildShutter() returns their
 * pointers, which the caller keeps and passes to openShutter() or closeShutter(); those two differ
 * only in their target points.
 */
#include "kit/shutter.h"

#include "kit/design_sprite.h"
#include "platform/engine/actions.h"

namespace kit {

namespace {

engine::Sprite* addPanel(engine::Node& layer, const DesignSpace& space, const char* picture,
                         engine::Point designPoint) {
  return addDesignSprite(layer, space, picture, designPoint, kShutterZ);
}

// Null panels are skipped. The moves only start here and each ends after its own time: with 0.8,
// 0.8 and 1.0 s the shutter is done after 1.0 s, so a caller that must wait goes by the longest.
void movePanels(const ShutterPanels& panels, const DesignSpace& space, ShutterTimes times,
                engine::Point down, engine::Point up, engine::Point wait) {
  if (panels.down) panels.down->runAction(engine::MoveTo::create(times.down, space.at(down)));
  if (panels.up) panels.up->runAction(engine::MoveTo::create(times.up, space.at(up)));
  if (panels.wait) panels.wait->runAction(engine::MoveTo::create(times.wait, space.at(wait)));
}

}  // namespace

ShutterPanels buildShutter(engine::Node& layer, const DesignSpace& space, ShutterStart start) {
  // Start closed to uncover the screen with openShutter(), or open to give closeShutter() a
  // distance to cover: the down panel then drops from y 1236 to 575.
  const bool closed = start == ShutterStart::Closed;
  ShutterPanels panels;
  panels.down =
      addPanel(layer, space, "Down_Panal.png", closed ? kShutterDownClosed : kShutterDownOpen);
  panels.up = addPanel(layer, space, "Up_panal.png", closed ? kShutterUpClosed : kShutterUpOpen);
  panels.wait =
      addPanel(layer, space, "Please-wait.png", closed ? kShutterWaitClosed : kShutterWaitOpen);
  return panels;
}

void openShutter(const ShutterPanels& panels, const DesignSpace& space, ShutterTimes times) {
  movePanels(panels, space, times, kShutterDownOpen, kShutterUpOpen, kShutterWaitOpen);
}

void closeShutter(const ShutterPanels& panels, const DesignSpace& space, ShutterTimes times) {
  movePanels(panels, space, times, kShutterDownClosed, kShutterUpClosed, kShutterWaitClosed);
}

}  // namespace kit
