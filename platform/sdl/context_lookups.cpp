/*
 * Supplies the callbacks through which the canvas and the mixer reach an asset catalog. The canvas
 * callbacks keep a reference to one context, which must outlive them; the sound callback looks up
 * the current context at each call.
 */
#include "platform/sdl/context_lookups.h"

namespace engine::sdl {

SdlCanvas::Lookups canvasLookups(Context& engine, LogLine log) {
  return {// Pictures the catalog has judged broken are neither decoded nor reported again.
          [&engine](const std::string& name) -> std::optional<std::filesystem::path> {
            if (!engine.assets().hasPicture(name)) return std::nullopt;
            return engine.assets().resolve(name);
          },
          [&engine](const std::string& family) { return engine.assets().fontFile(family); },
          std::move(log)};
}

FileLookup currentContextSounds() {
  return [](const std::string& name) -> std::optional<std::filesystem::path> {
    // With no context, a sound counts as not found.
    if (!hasContext()) return std::nullopt;
    return context().assets().soundFile(name);
  };
}

}  // namespace engine::sdl
