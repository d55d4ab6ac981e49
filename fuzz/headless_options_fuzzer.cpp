// The headless runner's command line: what it accepts is within the documented ranges, and what it
// refuses comes with a message; never both, never neither.
#include <cmath>

#include "fuzz_check.h"
#include "platform/headless/headless_options.h"

namespace {

// Both bounds are inclusive, and NaN fails them because comparisons with it are false; 800.5 is
// refused as its floor is 800.
bool wholeSide(float side) {
  return side >= 1 && side <= 16384 && std::floor(side) == side;
}

bool givenNonEmpty(const std::optional<std::string>& text) {
  return !text || !text->empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Starts empty and is handed over by pointer, so text found in it after a success was written by
  // the parser.
  std::string error;
  const auto options = engine::parseHeadlessOptions(fuzz::lineWords(data, size), &error);
  if (!options) {
    fuzz::require(!error.empty(), "a refusal comes with a message");
    fuzz::require(fuzz::showsNothingInvisible(error),
                  "a refusal shows control, format and direction characters escaped", error);
    return 0;
  }
  fuzz::require(error.empty(), "accepted options carry no error", error);
  fuzz::require(wholeSide(options->window.width) && wholeSide(options->window.height),
                "window sides are whole numbers from 1 to 16384");
  fuzz::require(options->fps >= 1 && options->fps <= 1000, "fps from 1 to 1000");
  // An absent value passes. Unlike the desktop check there is an upper end, and 1e6 itself is
  // still accepted.
  fuzz::require(!options->seconds || (std::isfinite(*options->seconds) && *options->seconds >= 0 &&
                                      *options->seconds <= 1e6),
                "seconds from 0 to 1000000");
  // Help alone is enough; without it a script or a time must be present, so options with none of
  // the three are a finding.
  fuzz::require(options->help || options->script || options->seconds, "something to run, or help");
  fuzz::require(givenNonEmpty(options->script) && givenNonEmpty(options->start) &&
                    (!options->store || !options->store->empty()),
                "a given path or name is not empty");
  return 0;
}
