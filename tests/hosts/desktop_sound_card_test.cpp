// A machine without sound: the host asks whether ALSA has a card before SDL opens it, so the player
// reads one "no sound" line, not ALSA's own complaints; a driver the player names is always tried.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "desktop_process.h"
#include "platform/headless/temp_folder.h"
#include "platform/sdl/sound_card.h"

namespace desktop_test {
namespace {

struct CardCase {
  const char* what;
  const char* driver;
  bool named;
  std::vector<std::string> devices;  // entries of the device folder; {"-"}: no folder at all
  bool missing;                      // the sound output is not worth opening
};

const CardCase kCardCases[] = {
    {"no device folder", "alsa", false, {"-"}, true},
    {"only the timer and sequencer", "alsa", false, {"timer", "seq"}, true},
    {"a name that only starts like a card",
     "alsa",
     false,
     {"controlC", "controlCx", "pcmC0D0p"},
     true},
    {"a card", "alsa", false, {"timer", "controlC0", "pcmC0D0p"}, false},
    {"a second card alone", "alsa", false, {"controlC12"}, false},
    {"ALSA named by the player", "alsa", true, {"-"}, false},
    {"a sound server", "pulseaudio", false, {"-"}, false},
    {"SDL's dummy driver", "dummy", false, {"-"}, false},
};

TEST(SoundCard, AlsaWithoutACardIsNotOpened) {
  for (const CardCase& c : kCardCases) {
    SCOPED_TRACE(c.what);
    const engine::TempFolder folder("sound-card");
    const auto devices = folder.path() / "snd";
    if (c.devices != std::vector<std::string>{"-"}) {
      std::filesystem::create_directory(devices);
      for (const std::string& name : c.devices) std::ofstream(devices / name) << "";
    }
    const auto missing = engine::sdl::soundCardMissing(c.driver, c.named, devices);
    EXPECT_EQ(missing.has_value(), c.missing) << missing.value_or("");
    if (missing) {
      EXPECT_EQ(*missing, "ALSA finds no sound card (none in \"" + devices.string() + "\")");
    }
  }
}

TEST(SoundCard, NoSoundLibraryWritesLinesOfItsOwn) {
  // SDL picks the driver itself, as for a player who sets nothing; on a machine without sound the
  // host's one line is all there is.
  const engine::TempFolder folder("sound-card-run");
  Launch run = scriptedRun(folder.path(), "wait 1\n", {"--seconds", "1"});
  run.env.emplace_back("SDL_AUDIODRIVER", "");
  const Outcome outcome = runDetective(run);
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.errCount("ALSA lib"), 0) << outcome.err;
  EXPECT_LE(outcome.errCount("no sound, playing silently"), 1) << outcome.err;
}

}  // namespace
}  // namespace desktop_test

#endif  // DETECTIVE_DESKTOP_TESTS
