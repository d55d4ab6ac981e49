#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// "%d" text of any 32-bit (or wider) value, so no label text is ever cut short.
std::string numberText(std::int64_t value);

// "%02d:%02d" clock text: minutes wrap at 60, so an hour reads 00:00 again.
std::string clockText(int elapsedSeconds);

// Picture `number` of a numbered family: the prefix, the number, then the suffix ("Popup_", 5 and
// "_1.png" give "Popup_5_1.png").
std::string numberedPicture(std::string_view prefix, int number, std::string_view suffix = ".png");

// Pictures 1 to `count` of a family, in order: the frames of a frame animation.
std::vector<std::string> numberedPictures(std::string_view prefix, int count);

}  // namespace kit
