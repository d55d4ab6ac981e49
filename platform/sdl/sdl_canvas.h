#pragma once

#include <SDL.h>

#include "platform/engine/canvas.h"
#include "platform/sdl/asset_lookup.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text_cache.h"

namespace engine::sdl {

// Draws the director's frame with an SDL renderer into its current target (the host's frame
// texture, or the window). Rectangles arrive in GL orientation and are flipped here.
class SdlCanvas : public Canvas {
 public:
  struct Lookups {
    FileLookup picture;  // picture name -> file
    FileLookup font;     // font family -> file
    LogLine log;
  };

  SdlCanvas(SDL_Renderer* renderer, Lookups lookups);

  void beginFrame(Size window) override;
  void drawPicture(const std::string& pictureName, const Rect& dest, float opacity) override;
  void drawText(const Label& label, const Rect& dest, float opacity) override;
  void drawDot(Point centre, float diameter, Color4 colour) override;
  void endFrame() override;

  PictureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }

 private:
  void copy(SDL_Texture* texture, const Rect& dest);
  SDL_Texture* dot();

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextCache texts_;
  TextureHandle dot_;
  float frameHeight_ = 0;
};

}  // namespace engine::sdl
