// The desktop game's command line: what it accepts is within range, and what it refuses comes with
// a message; never both, never neither.
#include <cmath>

#include "fuzz_check.h"
#include "platform/sdl/desktop_options.h"

namespace {

// NaN fails the first comparison and infinity the upper bound, so floor only has to turn away
// fractions: 640.5 floors to 640 and is refused, 640 passes.
bool wholeSide(float side) {
  return side >= 1 && side <= 16384 && std::floor(side) == side;
}

// The finite test is needed because positive infinity would pass the comparison with 0; zero
// itself is allowed.
bool gameTime(double seconds) {
  return std::isfinite(seconds) && seconds >= 0;
}

// An option that was not given passes; only one that is present yet empty fails. As a template it
// takes any optional whose value has empty().
template <class T>
bool givenNonEmpty(const std::optional<T>& text) {
  return !text || !text->empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parsed = engine::sdl::parseDesktopOptions(fuzz::lineWords(data, size));
  // Exactly one of options and error may be set: here a missing result must bring a message, below
  // a present one must bring none.
  if (!parsed.options) {
    fuzz::require(!parsed.error.empty(), "a refusal comes with a message");
    fuzz::require(fuzz::showsNothingInvisible(parsed.error),
                  "a refusal shows control, format and direction characters escaped", parsed.error);
    return 0;
  }
  const engine::sdl::DesktopOptions& o = *parsed.options;
  fuzz::require(parsed.error.empty(), "accepted options carry no error", parsed.error);
  fuzz::require(wholeSide(o.window.width) && wholeSide(o.window.height),
                "window sides are whole numbers from 1 to 16384");
  fuzz::require(o.fps >= 1 && o.fps <= 1000, "fps from 1 to 1000");
  fuzz::require(!o.seconds || gameTime(*o.seconds), "--seconds is a finite time, not negative");
  fuzz::require(!o.closeWindowAt || gameTime(*o.closeWindowAt),
                "--close-window-at is a finite time, not negative");
  for (const auto& shot : o.screenshots) {
    fuzz::require(gameTime(shot.atSeconds) && !shot.file.empty(),
                  "a screenshot has a finite time and a file");
  }
  fuzz::require(givenNonEmpty(o.assets) && givenNonEmpty(o.store) && givenNonEmpty(o.script) &&
                    givenNonEmpty(o.start),
                "a given path or name is not empty");
  return 0;
}
