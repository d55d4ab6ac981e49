#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "platform/sdl/asset_lookup.h"
#include "platform/sdl/sdl_handles.h"

namespace engine::sdl {

// Decoded pictures on one renderer, keyed by picture name: each file is decoded once. A missing or
// broken picture, or one whose header claims more than kLargestPictureSide a side (refused before
// decoding), is remembered as such and drawn with the placeholder checker.
class PictureCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // no pixel with alpha below 255: may be copied without blending
  };

  PictureCache(SDL_Renderer* renderer, FileLookup lookup, LogLine log);

  // Null when the picture is missing, broken or too large.
  const Picture* find(const std::string& name);
  // A magenta and grey checker, eight cells across, drawn without smoothing.
  SDL_Texture* placeholder();
  int decodeCount() const { return decodes_; }

 private:
  struct Entry {
    TextureHandle texture;
    Picture picture;
  };
  Entry decode(const std::string& name);

  SDL_Renderer* renderer_;
  FileLookup lookup_;
  LogLine log_;
  std::map<std::string, Entry, std::less<>> entries_;
  TextureHandle placeholder_;
  int decodes_ = 0;
};

}  // namespace engine::sdl
