/*
 * Keeps screenshot requests sorted by time and takes them from the front as game time reaches
 * them. Whatever is still queued at the end of the run can then be reported as missed.
 */
#include "platform/sdl/screenshot_queue.h"

#include <algorithm>
#include <string>

#include "platform/log/visible_text.h"
#include "platform/sdl/display.h"
#include "platform/sdl/game_moment.h"
#include "platform/sdl/host_log.h"

namespace engine::sdl {

ScreenshotQueue::ScreenshotQueue(std::vector<DesktopOptions::Screenshot> shots)
    : shots_(std::move(shots)) {
  // takeDue() looks only at the front, so it relies on this order. Requests for 5, 2 and 2 s
  // become 2, 2, 5, the equal pair as given.
  std::stable_sort(shots_.begin(), shots_.end(),
                   [](const auto& a, const auto& b) { return a.atSeconds < b.atSeconds; });
}

void ScreenshotQueue::takeDue(Micros now, Display& display) {
  while (!shots_.empty() && reachedMoment(now, shots_.front().atSeconds)) {
    std::string error;
    if (display.saveScreenshot(shots_.front().file, &error)) {
      hostLog("screenshot " + quotedPath(shots_.front().file.string()) + " at " +
              std::to_string(toSeconds(now)) + " s");
    } else {
      hostLog("screenshot failed: " + error);
      failed_ = true;
    }
    // Removed after a failure too, so it is neither retried nor reported as missed.
    shots_.erase(shots_.begin());
  }
}

void ScreenshotQueue::reportMissed(Micros now) const {
  for (const auto& shot : shots_)
    hostLog("screenshot " + quotedPath(shot.file.string()) + " not taken: the run ended at " +
            std::to_string(toSeconds(now)) + " s");
}

}  // namespace engine::sdl
