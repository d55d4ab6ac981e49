// Where the hosts find the asset pack when no --assets is given: installed beside the program, in
// the build, or next to the program.
#include "platform/host/asset_root.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Builds three real layouts in a temporary folder (a built pack, an installed prefix and a bare
// program folder) and checks which one wins for different combinations of them.
TEST(AssetRoot, AskedThenInstalledBesideTheProgramThenTheBuiltPackThenNextToTheProgram) {
  const engine::TempFolder folder("asset-root");
  const fs::path built = folder.path() / "build" / "assets";
  fs::create_directories(built);
  // An installed prefix: <prefix>/bin holds the program, <prefix>/share/detective/assets the pack.
  const fs::path installedBin = folder.path() / "prefix" / "bin";
  const fs::path installedPack = folder.path() / "prefix" / "share" / "detective" / "assets";
  fs::create_directories(installedBin);
  fs::create_directories(installedPack);
  // Has no share folder beside it, so the installed place is ruled out and the later choices come
  // into play.
  const fs::path bareBin = folder.path() / "bare" / "bin";
  fs::create_directories(bareBin);

  struct Case {
    const char* what;
    std::optional<fs::path> asked;
    engine::AssetPlaces places;
    fs::path expected;
  };
  // The order of preference shows in the results: the asked path is returned although "mine" was
  // never created, and the last resort, bareBin / "assets", is also returned without existing. The
  // built pack, in contrast, is passed over when its folder is gone.
  const Case cases[] = {
      {"asked, even when missing",
       folder.path() / "mine",
       {installedBin, built},
       folder.path() / "mine"},
      {"installed wins over a built pack still on the machine",
       std::nullopt,
       {installedBin, built},
       installedPack},
      {"a build-tree program uses the built pack", std::nullopt, {bareBin, built}, built},
      {"a built pack that is gone",
       std::nullopt,
       {bareBin, folder.path() / "gone"},
       bareBin / "assets"},
      {"no built pack", std::nullopt, {bareBin, ""}, bareBin / "assets"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::chooseAssetRoot(c.asked, c.places), c.expected) << c.what;
}

TEST(AssetRoot, TheProgramFolderIsWhereTheRunningProgramLies) {
  // On Linux this link names the running executable, so the expected folder doesn't depend on the
  // working directory or on the argument passed below.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(engine::programFolder("ignored"), self.parent_path());
}

}  // namespace
