// The built headless program on an asset pack with one file grown far beyond the game's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "pack_copy.h"
#include "platform/headless/temp_folder.h"
#include "tests/harness/headless_process.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessAssetLimits, HintsGoOnWithoutTheirParticleWhenItsFileIsFarTooLarge) {
  const engine::TempFolder folder("headless-large-particles");
  // The built pack with the particle file a sparse one of 512 MiB: no disk, only memory when read.
  const std::string particles = "hideen_obj_hint_partical.plist";
  const hosts_test::PackCopy copy(folder.path(), {particles}, {});
  const fs::path& pack = copy.root();
  std::ofstream{pack / particles};
  fs::resize_file(pack / particles, std::uintmax_t{512} << 20);
  harness::HeadlessProgram capped;
  // Far below the file: read whole even once, it ends the run.
  if (!harness::kAddressSanitized) capped.memoryCapMegabytes = 256;
  const harness::HeadlessRun run = harness::runHeadlessBinary(
      "--script - --start Crime_Scene_1 --assets '" + pack.string() + "'",
      "wait 1\ntap 961 64\nwait 1\ntap 961 64\nwait 1\ntap 961 64\nwait 1\ndump\n", capped);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto said = [&run](const std::string& event) {
    return std::count_if(run.out.begin(), run.out.end(),
                         [&](const std::string& line) { return line.ends_with(event); });
  };
  EXPECT_EQ(
      said("log particles: \"hideen_obj_hint_partical.plist\" is not read (larger than 1 MiB: "
           "536870912 bytes), so no particles are drawn"),
      1);
  // Three hints spent of five, and not one sparkle.
  EXPECT_EQ(said("log not buy hints"), 6);
  EXPECT_EQ(said("label \"2\" pos=947.0,82.0 scale=1.00 z=0 visible=1 opacity=255 actions=0"), 1);
  EXPECT_EQ(std::count_if(run.out.begin(), run.out.end(),
                          [](const std::string& line) {
                            return line.find(" dump ") != std::string::npos &&
                                   line.find(" particles \"") != std::string::npos;
                          }),
            0);
}

}  // namespace
