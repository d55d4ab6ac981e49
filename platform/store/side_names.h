#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The most bytes one name in a folder may have on the file systems the game runs on.
constexpr std::size_t kMostNameBytes = 255;

// The name of a file of the store's own beside the file called `fileName`: `fileName` and then
// `suffix`. When that would pass kMostNameBytes, the stem is cut and a digest of the whole of
// `fileName` is put after it ("<first bytes>~<16 hex digits><suffix>"), so that two long names
// that begin alike still get names of their own, and every copy of the game works out the same
// name.
std::string besideName(const std::string& fileName, std::string_view suffix);

}  // namespace engine
