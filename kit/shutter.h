#pragma once

#include "kit/design_space.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace kit {

// The three panels that close over a screen before it leaves and open over a screen when it starts.
inline constexpr int kShutterZ = 500;
inline constexpr engine::Point kShutterDownClosed{512, 575};
inline constexpr engine::Point kShutterUpClosed{512, 193};
inline constexpr engine::Point kShutterWaitClosed{512, 348};
inline constexpr engine::Point kShutterDownOpen{512, 1236};
inline constexpr engine::Point kShutterUpOpen{512, -193};
inline constexpr engine::Point kShutterWaitOpen{512, -348};

struct ShutterPanels {
  engine::Sprite* down = nullptr;  // "Down_Panal.png"
  engine::Sprite* up = nullptr;    // "Up_panal.png"
  engine::Sprite* wait = nullptr;  // "Please-wait.png"
};

// Seconds each panel takes to move.
struct ShutterTimes {
  float down = 0.8f;
  float up = 0.8f;
  float wait = 0.8f;

  // The same time for all three panels.
  static constexpr ShutterTimes all(float seconds) { return {seconds, seconds, seconds}; }
};

enum class ShutterStart { Closed, Open };

// Adds the three panels to `layer` at z 500, scaled by the design scale, at their closed or open
// points.
ShutterPanels buildShutter(engine::Node& layer, const DesignSpace& space, ShutterStart start);

// Starts the three moves to the open (or closed) points at the same moment.
void openShutter(const ShutterPanels& panels, const DesignSpace& space, ShutterTimes times);
void closeShutter(const ShutterPanels& panels, const DesignSpace& space, ShutterTimes times);

}  // namespace kit
