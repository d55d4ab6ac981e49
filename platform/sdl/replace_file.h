#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::sdl {

// Writes `bytes` to a temporary file of its own beside `file`, checking every write and the close,
// then renames it into place: `file` is the whole of `bytes` or stays as it was, never cut off (a
// full disk, a file size limit). The folder must exist. False, with the reason, on any failure;
// the temporary file is removed then.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error);

}  // namespace engine::sdl
