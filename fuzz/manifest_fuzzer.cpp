// The asset pack's manifest: every row it accepts names a picture the asset catalog can load (a
// plain file name, met once) with sides in range and a role; a refused manifest comes with a
// message that names the source and the line.
#include <algorithm>
#include <set>
#include <sstream>

#include "assets/manifest_reader.h"
#include "fuzz_check.h"
#include "platform/assets/asset_catalog.h"

namespace {

bool sideInRange(int side) {
  return side >= 1 && side <= assets::kMaxPictureSide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<assets::ManifestEntry> entries;
  try {
    entries = assets::parseManifest(in, "fuzz.tsv");
  } catch (const assets::ManifestError& error) {
    const std::string message = error.what();
    fuzz::require(message.starts_with("fuzz.tsv:") && message.size() > 9,
                  "a refusal names the source and says why", message);
    fuzz::require(fuzz::showsNothingInvisible(message),
                  "a refusal shows control, format and direction characters escaped", message);
    return 0;
  }
  std::set<std::string> names;
  for (const auto& entry : entries) {
    fuzz::require(engine::AssetCatalog::isPlainName(entry.name),
                  "an accepted name is one the asset catalog resolves", entry.name);
    fuzz::require(sideInRange(entry.width) && sideInRange(entry.height),
                  "an accepted picture's sides are in range", entry.name);
    fuzz::require(!entry.role.empty(), "an accepted row has a role", entry.name);
    fuzz::require(names.insert(entry.name).second, "a name is met once", entry.name);
  }
  return 0;
}
