#pragma once

#include <cstdint>
#include <string>

namespace kit {

// "%d" text of any 32-bit (or wider) value, so no label text is ever cut short.
std::string numberText(std::int64_t value);

// "%02d:%02d" clock text: minutes wrap at 60, so an hour reads 00:00 again.
std::string clockText(int elapsedSeconds);

}  // namespace kit
