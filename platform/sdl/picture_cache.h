#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/sdl/asset_lookup.h"
#include "platform/sdl/sdl_handles.h"

namespace engine::sdl {

// What the decoded pictures on a renderer may take in all, at four bytes a pixel. The game's own
// pack is about 140 MB decoded; a pack of pictures at the largest side allowed would take
// gigabytes.
inline constexpr std::size_t kPictureBudgetBytes = std::size_t{512} << 20;

// Decoded pictures on one renderer, keyed by picture name: each file is decoded once while it
// stays in the budget. A missing or broken picture, or one whose header claims more than
// kLargestPictureSide a side (refused before decoding), is remembered as such and drawn with the
// placeholder checker.
//
// The budget is held before decoding, from the header's size: past it, the pictures drawn least
// recently are let go (to be decoded again when drawn), never one drawn in the current frame. A
// picture that still does not fit is drawn as the placeholder, with one log line per name, until
// room is made.
class PictureCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // no pixel with alpha below 255: may be copied without blending
  };

  PictureCache(SDL_Renderer* renderer, FileLookup lookup, LogLine log,
               std::size_t budgetBytes = kPictureBudgetBytes);

  // The picture to draw now; null when it is missing, broken, too large or out of the budget.
  const Picture* find(const std::string& name);
  // Call once per frame, after drawing: the pictures of this frame may be let go from now on.
  void endFrame();
  // A magenta and grey checker, eight cells across, drawn without smoothing.
  SDL_Texture* placeholder();
  int decodeCount() const { return decodes_; }
  std::size_t decodedBytes() const { return decodedBytes_; }

 private:
  struct Entry {
    std::filesystem::path file;
    std::size_t bytes = 0;  // decoded, from the header
    bool unusable = false;  // missing, broken or too large a side: never decoded
    bool reportedOverBudget = false;
    std::uint64_t lastDrawn = 0;
    TextureHandle texture;
    Picture picture;
  };
  Entry examine(const std::string& name);
  bool makeRoom(std::size_t bytes);
  void decode(const std::string& name, Entry& entry);
  void release(Entry& entry);

  SDL_Renderer* renderer_;
  FileLookup lookup_;
  LogLine log_;
  std::size_t budget_;
  std::map<std::string, Entry, std::less<>> entries_;
  TextureHandle placeholder_;
  std::size_t decodedBytes_ = 0;
  std::uint64_t draws_ = 0;       // counts every find(), for the order of drawing
  std::uint64_t frameStart_ = 0;  // draws_ when the current frame began
  int decodes_ = 0;
};

}  // namespace engine::sdl
