// Build-time tool: writes one labelled placeholder PNG per manifest line.
// Usage: detective-asset-gen MANIFEST OUTPUT_DIR
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "generator/placeholder.h"
#include "generator/png_io.h"
#include "generator/role_palette.h"
#include "manifest_reader.h"

namespace {

int run(const std::string& manifestPath, const std::filesystem::path& outputDir) {
  const auto entries = assets::readManifest(manifestPath);
  for (const auto& entry : entries) {
    // A typo in a role would silently give the grey fallback; refuse it so the table stays true.
    if (!assets::isKnownRole(entry.role)) {
      std::fprintf(stderr, "%s: picture \"%s\" has unknown role \"%s\" (see assets/README.md)\n",
                   manifestPath.c_str(), entry.name.c_str(), entry.role.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(outputDir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot create the asset folder: %s\n", outputDir.c_str(),
                 ec.message().c_str());
    return 1;
  }
  for (const auto& entry : entries) {
    const std::string error =
        assets::writePng((outputDir / entry.name).string(), assets::paintPlaceholder(entry));
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  std::printf("asset pack: %zu pictures written to %s\n", entries.size(), outputDir.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MANIFEST OUTPUT_DIR\n",
                 argc > 0 ? argv[0] : "detective-asset-gen");
    return 2;
  }
  try {
    return run(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
