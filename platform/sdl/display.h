#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/geometry/geometry.h"
#include "platform/sdl/sdl_handles.h"

namespace engine::sdl {

// The window and its renderer. A frame is drawn at the director's window size into a texture, then
// scaled into the real window, so resizing the window scales the whole picture (keeping its
// proportions, with black bars where the shapes differ).
class Display {
 public:
  struct Options {
    Size window{1024, 768};
    std::string title = "Detective";
    bool software = false;  // SDL's software renderer even when an accelerated one exists
    bool resizable = true;
  };

  static std::unique_ptr<Display> open(const Options& options, std::string* error);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Window* window() const { return window_.get(); }
  const char* rendererName() const;

  // Makes a frame texture of `frame` points the render target (made again when the size changes).
  bool beginFrame(Size frame, std::string* error);
  // Scales the frame into the window.
  void compose();
  // A PNG of the window as composed (call after compose, before present), made in memory and
  // written through a temporary file: the file is the whole picture or is not there.
  bool saveScreenshot(const std::filesystem::path& file, std::string* error);
  // Blocks until the renderer has drawn everything sent so far (call after compose). A renderer
  // may queue frames and draw them later; reading a pixel back is the one request that every SDL
  // renderer must answer with finished pixels.
  void waitUntilDrawn();
  void present();

  // A mouse position in window coordinates to the frame's view coordinates.
  Point toView(Point windowPoint) const;

 private:
  Display() = default;

  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle frame_;
  Size frameSize_;
  bool direct_ = false;
};

}  // namespace engine::sdl
