#pragma once

#include "platform/geometry/geometry.h"
#include "platform/host/design_space.h"

namespace kit {

// Every screen is laid out in the 1024 x 768 design space (origin bottom left, y up) that the
// hosts' scripts and scene dumps speak, and scaled to the window at creation.
inline constexpr float kDesignWidth = engine::kDesignSize.width;
inline constexpr float kDesignHeight = engine::kDesignSize.height;
// Where full-screen pictures and centred panels stand.
inline constexpr engine::Point kDesignCentre{kDesignWidth / 2, kDesignHeight / 2};

// Where nodes wait while they are not needed: far outside any window.
inline constexpr engine::Point kParkPoint{10000, 10000};

// The part of the design space in which taps are judged as finds or misses (bounds exclusive).
inline constexpr float kPlayBandLeft = 0;
inline constexpr float kPlayBandRight = 1024;
inline constexpr float kPlayBandBottom = 90;
inline constexpr float kPlayBandTop = 590;

struct DesignSpace {
  float scaleX = 1;
  float scaleY = 1;
  engine::Size window{kDesignWidth, kDesignHeight};

  static DesignSpace forWindow(engine::Size window);
  // The running director's window.
  static DesignSpace current();

  // Design point to window point.
  engine::Point at(float designX, float designY) const {
    return {designX * scaleX, designY * scaleY};
  }
  engine::Point at(engine::Point design) const { return at(design.x, design.y); }
  engine::Point park() const { return at(kParkPoint); }
  engine::Point windowCentre() const { return {window.width / 2, window.height / 2}; }
  // Uniform scale of nodes that keep their proportions.
  float meanScale() const { return (scaleX + scaleY) / 2; }

  // Whether a window point lies inside the play band. Compared in window units against the scaled
  // bounds, so a tap exactly on a border line is outside on every window size.
  bool inPlayBand(engine::Point windowPoint) const;
};

}  // namespace kit
