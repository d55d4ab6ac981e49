#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

// ALSA's own folder of sound devices: a card shows as its control device, controlC<number>.
inline const std::filesystem::path kAlsaDevices = "/dev/snd";

// Why the sound output is not worth opening, or nothing. SDL turns to ALSA when no sound server
// answers, and ALSA without a sound card prints a handful of lines of its own on stderr before it
// fails; asked first, the host says "no sound" in its one line. `driver` is the audio driver SDL
// started; `named` tells whether the player chose it (SDL_AUDIODRIVER), which is always tried, so
// that an ALSA set up for a device without a card (Bluetooth, JACK) still plays.
std::optional<std::string> soundCardMissing(std::string_view driver, bool named,
                                            const std::filesystem::path& devices = kAlsaDevices);

}  // namespace engine::sdl
