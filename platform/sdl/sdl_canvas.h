#pragma once

#include <SDL.h>

#include <optional>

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

  // How a cross-fade's layer is drawn: into a render-target texture that is then mixed over the
  // frame, or, where the renderer has no render targets, as a hard cut at the fade's midpoint.
  enum class Layers { Blended, HardCut };

  // Layers are blended when the renderer supports render targets; `layers` forces a mode.
  SdlCanvas(SDL_Renderer* renderer, Lookups lookups, std::optional<Layers> layers = std::nullopt);

  void beginFrame(Size window) override;
  void drawPicture(const std::string& pictureName, const Rect& dest, float opacity) override;
  void drawText(const Label& label, const Rect& dest, float opacity) override;
  void drawDot(Point centre, float diameter, Color4 colour) override;
  void beginLayer(float opacity) override;
  void endLayer() override;
  void endFrame() override;

  PictureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }
  // How many layer textures were made: one per frame and window size, kept from frame to frame.
  int layerTexturesMade() const { return layerTexturesMade_; }

 private:
  void copy(SDL_Texture* texture, const Rect& dest);
  SDL_Texture* dot();
  // The layer's texture for this frame's size and the window's, made when either changes; none
  // when the renderer cannot make one.
  SDL_Texture* layerTexture();
  // The layer starts black, but a first picture that covers it whole and opaque makes clearing it
  // first wasted work: a scene usually starts with its full-screen background. Called before each
  // thing drawn, and before the layer is mixed.
  void settleLayerClear(bool coveredWhole);
  // After a failure the renderer is not asked again; one log line says why.
  void cutFadesFromNowOn(const char* why);
  void clearToBlack();

  SDL_Renderer* renderer_;
  LogLine log_;
  PictureCache pictures_;
  TextCache texts_;
  TextureHandle dot_;
  Size frameSize_;

  Layers layers_;
  TextureHandle layerTexture_;
  SDL_Point layerFrame_{}, layerWindow_{};  // the sizes it was made for
  int layerTexturesMade_ = 0;
  struct Layer {
    bool open = false;
    float opacity = 1;
    SDL_Texture* below = nullptr;  // the target it is laid over (none: the window)
    bool blended = false;          // drawn into layerTexture_
    bool leftOut = false;          // a hard cut before its midpoint: nothing of it is drawn
    bool clearPending = false;     // not yet cleared to black, and nothing drawn into it yet
  };
  Layer layer_;
};

}  // namespace engine::sdl
