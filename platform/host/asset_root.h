#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where a host program looks for the asset pack when it is not told.
struct AssetPlaces {
  std::filesystem::path programFolder;  // the folder the running program lies in
  std::filesystem::path builtPack;      // <build>/assets of the build this program came from
};

// The folder of the running program, from /proc/self/exe; from `argv0` where that cannot be read.
std::filesystem::path programFolder(const char* argv0);

// The asset folder, first match wins:
// 1. the one asked for (--assets), whether it exists or not, so a typo is reported, not skipped;
// 2. the installed layout, <program folder>/../share/detective/assets, so an installed prefix works
//    wherever it was moved, even where the build that made it is still on the machine;
// 3. the pack built with this program, if it is still there (a binary in the build tree);
// 4. an "assets" folder next to the program.
std::filesystem::path chooseAssetRoot(const std::optional<std::filesystem::path>& asked,
                                      const AssetPlaces& places);

}  // namespace engine
