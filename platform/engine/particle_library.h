#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class AssetCatalog;
class Logger;
struct ParticleDescription;

// The particle descriptions of one context: each file is read and parsed once, however many
// emitters are made from it.
class ParticleLibrary {
 public:
  // The game's description is a few KB. A file far beyond that is no look anyone designs; it is
  // refused before it is read, so it never takes the memory the game needs.
  static constexpr std::uintmax_t kMostDescriptionBytes = 1 << 20;

  ParticleLibrary(const AssetCatalog& assets, const Logger& log);
  ~ParticleLibrary();
  ParticleLibrary(const ParticleLibrary&) = delete;
  ParticleLibrary& operator=(const ParticleLibrary&) = delete;

  // The description to emit with. A missing or broken file gives the built-in look (one log line);
  // a file larger than kMostDescriptionBytes gives none (one log line): nothing is emitted.
  const ParticleDescription* find(const std::string& file);
  // How many files were read: one per name for the life of the context.
  int readCount() const { return reads_; }

 private:
  std::unique_ptr<ParticleDescription> read(const std::string& file);

  const AssetCatalog& assets_;
  const Logger& log_;
  // Null for a refused file, so it is not read again.
  std::map<std::string, std::unique_ptr<ParticleDescription>, std::less<>> descriptions_;
  int reads_ = 0;
};

}  // namespace engine
