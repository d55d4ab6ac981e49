#pragma once

// The windows the play-through tests run on: the design size, and a wide window on which every
// box, tap point and park position must scale.

#include <ostream>

namespace game_support {

struct PlayWindow {
  const char* name;
  float width;
  float height;
};

inline void PrintTo(const PlayWindow& window, std::ostream* out) {
  *out << window.name << " " << window.width << " x " << window.height;
}

inline constexpr PlayWindow kPlayWindows[] = {{"Design", 1024, 768}, {"Wide", 1280, 720}};

}  // namespace game_support
