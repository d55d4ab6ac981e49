#include "platform/engine/particle_library.h"

#include "platform/assets/asset_catalog.h"
#include "platform/engine/particles.h"
#include "platform/log/log.h"
#include "platform/log/visible_text.h"

namespace engine {

ParticleLibrary::ParticleLibrary(const AssetCatalog& assets, const Logger& log)
    : assets_(assets), log_(log) {}

ParticleLibrary::~ParticleLibrary() = default;

const ParticleDescription* ParticleLibrary::find(const std::string& file) {
  auto it = descriptions_.find(file);
  if (it == descriptions_.end()) it = descriptions_.emplace(file, read(file)).first;
  return it->second.get();
}

std::unique_ptr<ParticleDescription> ParticleLibrary::read(const std::string& file) {
  ++reads_;
  const LimitedRead text = assets_.readText(file, kMostDescriptionBytes);
  if (text.tooLarge) {
    log_.write("particles: " + quotedPath(file) + " is not read (" + text.reason +
               "), so no particles are drawn");
    return nullptr;
  }
  auto description = std::make_unique<ParticleDescription>();
  std::string error;
  // A missing file is already reported by the catalog; only a broken one needs a line of its own.
  // Either way the built-in look stays: a failed parse changes nothing.
  if (text.text && !parseParticleDescription(*text.text, *description, &error)) {
    log_.printf("particles: \"%s\" is not readable (%s), using the built-in look", file.c_str(),
                error.c_str());
  }
  return description;
}

}  // namespace engine
