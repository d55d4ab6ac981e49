#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/asset_catalog.h"
#include "platform/audio/audio_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/host_services.h"
#include "platform/engine/particle_library.h"
#include "platform/engine/texture_cache.h"
#include "platform/geometry/geometry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace engine {

struct ContextConfig {
  Size windowSize{1024, 768};
  std::filesystem::path assetRoot;
  std::filesystem::path storeFile;
  StoreClaim storeClaim;  // the host's lock on the file, kept by the store (none: tools, tests)
  std::unique_ptr<AudioDevice> audioDevice;  // null device when empty
  LogSink logSink;                           // lines are dropped when empty
  std::function<void(const std::string&)> openURL;
};

// Everything the engine and the game share for one run: director, audio, settings store, assets,
// texture cache, particle descriptions, log and host services. Exactly one is current at a time; a
// test makes a fresh one, so no state leaks between tests. The game reaches it through
// engine::context().
class Context : private HostServices {
 public:
  explicit Context(ContextConfig config);
  ~Context() override;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Director& director() { return *director_; }
  AudioEngine& audio() { return *audio_; }
  SettingsStore& store() { return *store_; }
  AssetCatalog& assets() { return *assets_; }
  TextureCache& textures() { return *textures_; }
  ParticleLibrary& particles() { return *particles_; }
  Logger& logger() { return logger_; }
  HostServices& host() { return *this; }

  // Ends the director's scenes with this context and its logger current, so what they do on their
  // way out (a sound stopped, a log line) reaches this context even when a newer one is current.
  // It stays current until it ends. An owner that must end the scenes before something else goes
  // (the game state they point into) calls it first; the destructor calls it too.
  void endScenes();

 private:
  void openURL(const std::string& url) override;

  Logger logger_;
  std::function<void(const std::string&)> openURL_;
  std::unique_ptr<AssetCatalog> assets_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<ParticleLibrary> particles_;
  std::unique_ptr<AudioEngine> audio_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Director> director_;  // last: its scenes are torn down before the services go
};

// The current context. Calling it with none is a programming error and aborts with a clear message.
Context& context();
bool hasContext();

}  // namespace engine
