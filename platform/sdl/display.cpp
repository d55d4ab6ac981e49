/*
 * Opens a window with a renderer and takes a frame through beginFrame, the caller's drawing,
 * compose and present, in that order. beginFrame chooses between drawing straight into the window
 * and drawing into a texture, and direct_ carries that choice to compose. The frame size it stores
 * also serves toView, so mouse positions follow the latest frame. Failures come back from open,
 * beginFrame and saveScreenshot as null or false, with the reason in *error unless error is null.
 */
#include "platform/sdl/display.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/log/visible_text.h"
#include "platform/sdl/letterbox.h"

namespace engine::sdl {
namespace {

Size outputSize(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

std::unique_ptr<Display> Display::open(const Options& options, std::string* error) {
  std::unique_ptr<Display> display(new Display());
  const Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? Uint32{SDL_WINDOW_RESIZABLE} : 0u);
  display->window_.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      static_cast<int>(options.window.width), static_cast<int>(options.window.height), flags));
  if (!display->window_) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!options.software)
    display->renderer_.reset(SDL_CreateRenderer(
        display->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  // Reached when software was asked for or when the accelerated renderer could not be made, so a
  // machine without acceleration can still open. Both attempts ask for texture targets, which
  // beginFrame needs.
  if (!display->renderer_)
    display->renderer_.reset(SDL_CreateRenderer(
        display->window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (!display->renderer_) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  return display;
}

const char* Display::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "unknown";
}

bool Display::beginFrame(Size frame, std::string* error) {
  // A window of the frame's own size is drawn into directly; only a resized window needs the frame
  // texture and the scaling copy.
  direct_ = outputSize(renderer_.get()) == frame;
  if (direct_) {
    frame_.reset();
    // Stored even though no texture is made, since toView needs it.
    frameSize_ = frame;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return true;
  }
  // The texture is reused until the frame size changes. After a failed creation frame_ is empty,
  // so the next call tries again.
  if (!frame_ || frame != frameSize_) {
    frame_.reset(SDL_CreateTexture(
        renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
        static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height))));
    frameSize_ = frame;
    if (!frame_) {
      if (error) *error = std::string("cannot create the frame texture: ") + SDL_GetError();
      return false;
    }
    // Without blending, the scaling copy replaces the window's pixels whatever alpha the drawing
    // left, instead of mixing them with the black behind.
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_.get(), frame_.get()) != 0) {
    if (error) *error = std::string("cannot draw into the frame texture: ") + SDL_GetError();
    return false;
  }
  return true;
}

void Display::compose() {
  if (direct_ || !frame_) return;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  // A 1024x768 frame in a 1600x768 output gets scale min(1.5625, 1) = 1 and lands at x = 288, with
  // a bar 288 wide on each side.
  const Rect shown = letterbox(frameSize_, outputSize(renderer_.get()));
  const SDL_FRect dest{shown.origin.x, shown.origin.y, shown.size.width, shown.size.height};
  SDL_RenderCopyF(renderer_.get(), frame_.get(), nullptr, &dest);
}

bool Display::saveScreenshot(const std::filesystem::path& file, std::string* error) {
  const Size size = outputSize(renderer_.get());
  SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.width), static_cast<int>(size.height), 24, SDL_PIXELFORMAT_RGB24));
  if (!shot) {
    if (error) *error = std::string("cannot make a screenshot surface: ") + SDL_GetError();
    return false;
  }
  // Reads the current render target, which is the window only once compose has switched back from
  // the frame texture, or when the frame was drawn directly.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                           shot->pitch) != 0) {
    if (error) *error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(shot.get(), file.c_str()) != 0) {
    if (error) *error = "cannot write " + quotedPath(file.string()) + ": " + IMG_GetError();
    return false;
  }
  return true;
}

void Display::waitUntilDrawn() {
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Display::present() {
  SDL_RenderPresent(renderer_.get());
}

Point Display::toView(Point windowPoint) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  // Mouse positions are in window units, so they are matched with the window's size, not the
  // renderer's output size. With a 1024x768 frame in a 2048x1536 window, (1000, 500) becomes (500,
  // 250).
  return windowToView(windowPoint, frameSize_, {static_cast<float>(w), static_cast<float>(h)});
}

}  // namespace engine::sdl
