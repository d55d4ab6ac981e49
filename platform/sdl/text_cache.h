#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/sdl/asset_lookup.h"
#include "platform/sdl/sdl_handles.h"

namespace engine {
class Label;
}

namespace engine::sdl {

// Label texts rendered with SDL_ttf, white, so that colour and opacity are applied when copying.
// Each label's texture is kept until its text, font or pixel size changes (tracked through
// Label::revision()); labels not drawn for a while are forgotten, so a destroyed label frees its
// texture.
class TextCache {
 public:
  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  // `fontLookup` maps a font family to its file.
  TextCache(SDL_Renderer* renderer, FileLookup fontLookup, LogLine log);

  // Null when there is nothing to draw (empty text, missing font).
  const Text* render(const Label& label, int pixelSize);
  // Call once per frame, after drawing.
  void endFrame();
  int renderCount() const { return renders_; }

 private:
  struct Entry {
    unsigned revision = 0;
    std::string text;
    std::string family;
    int pixelSize = 0;
    TextureHandle texture;
    Text shown;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* font(const std::string& family, int pixelSize);
  void rasterise(const Label& label, int pixelSize, Entry& entry);

  SDL_Renderer* renderer_;
  FileLookup fontLookup_;
  LogLine log_;
  std::map<const Label*, Entry> entries_;
  std::map<std::pair<std::string, int>, FontHandle> fonts_;
  std::set<std::string> reported_;
  std::uint64_t frame_ = 1;
  int renders_ = 0;
};

}  // namespace engine::sdl
