/*
 * Tells whether opening ALSA is pointless by looking for a card's control entry in the device
 * folder, which is scanned only when the driver is "alsa" and was not named.
 */
#include "platform/sdl/sound_card.h"

#include <system_error>

#include "platform/log/visible_text.h"

namespace engine::sdl {
namespace {

bool isCardControl(const std::string& name) {
  constexpr std::string_view prefix = "controlC";
  // "controlC12" passes; a bare "controlC" fails on length.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

bool hasCard(const std::filesystem::path& devices) {
  std::error_code error;
  // A folder that cannot be opened sets error and so counts as having no card.
  for (std::filesystem::directory_iterator entry(devices, error), end; !error && entry != end;
       entry.increment(error)) {
    if (isCardControl(entry->path().filename().string())) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> soundCardMissing(std::string_view driver, bool named,
                                            const std::filesystem::path& devices) {
  if (named || driver != "alsa" || hasCard(devices)) return std::nullopt;
  return "ALSA finds no sound card (none in " + quotedPath(devices.string()) + ")";
}

}  // namespace engine::sdl
