#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

#include "platform/engine/label.h"

namespace engine::sdl {
namespace {

// Frames a label may go undrawn before its texture is dropped: long enough that a blinking or
// briefly hidden label is not rendered again, short enough that destroyed labels do not pile up.
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FileLookup fontLookup, LogLine log)
    : renderer_(renderer), fontLookup_(std::move(fontLookup)), log_(std::move(log)) {}

const TextCache::Text* TextCache::render(const Label& label, int pixelSize) {
  Entry& entry = entries_[&label];
  entry.lastUsed = frame_;
  // Comparing the text and font as well guards against a new label that took a destroyed one's
  // address. A fresh entry has pixel size 0, which no caller asks for, so it is always rendered
  // once.
  const bool upToDate = entry.pixelSize == pixelSize && entry.revision == label.revision() &&
                        entry.text == label.string() && entry.family == label.fontFamily();
  if (!upToDate) rasterise(label, pixelSize, entry);
  return entry.texture ? &entry.shown : nullptr;
}

void TextCache::rasterise(const Label& label, int pixelSize, Entry& entry) {
  entry.revision = label.revision();
  entry.text = label.string();
  entry.family = label.fontFamily();
  entry.pixelSize = pixelSize;
  entry.texture.reset();
  entry.shown = {};
  if (entry.text.empty()) return;
  TTF_Font* ttf = font(entry.family, pixelSize);
  if (!ttf) return;
  ++renders_;
  // Wrapped rendering with no width limit breaks lines only at newlines.
  SurfaceHandle surface(
      TTF_RenderUTF8_Blended_Wrapped(ttf, entry.text.c_str(), {255, 255, 255, 255}, 0));
  if (!surface) {
    if (log_) log_("text \"" + entry.text + "\" cannot be rendered: " + TTF_GetError());
    return;
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) return;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.shown = {entry.texture.get(), surface->w, surface->h};
}

TTF_Font* TextCache::font(const std::string& family, int pixelSize) {
  const auto key = std::make_pair(family, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const auto path = fontLookup_ ? fontLookup_(family) : std::nullopt;
  FontHandle opened;
  if (path) opened.reset(TTF_OpenFont(path->c_str(), pixelSize));
  // A missing font has been reported by the asset catalog; one that does not open is reported here.
  if (path && !opened && reported_.insert(family).second && log_)
    log_("font " + family + " cannot be opened: " + TTF_GetError());
  return fonts_.emplace(key, std::move(opened)).first->second.get();
}

void TextCache::endFrame() {
  std::erase_if(entries_,
                [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame_; });
  ++frame_;
}

}  // namespace engine::sdl
