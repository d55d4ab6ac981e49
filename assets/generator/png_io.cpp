/*
 * Saves and loads RGBA pictures through libpng, turning its longjmp errors into returned messages.
 * writePng builds row pointers into the image and has writeRows encode them to a temporary file,
 * which is renamed over the target on success. readPng checks the signature, then runs readHeader,
 * sizes its buffers from the result and runs readPixels. Both directions share PngErrorSink, where
 * the error callback leaves its text before jumping. The public functions open and close the
 * files; the helpers only use them.
 */
#include "generator/png_io.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace assets {
namespace {

// libpng reports errors through a callback and longjmp; the message is kept here for the caller.
struct PngErrorSink {
  char message[256] = {};
};

void onPngError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngErrorSink*>(png_get_error_ptr(png));
  std::snprintf(sink->message, sizeof sink->message, "%s", message);
  // libpng requires an error handler not to return. The jump lands in the setjmp armed last, whose
  // nonzero result takes the failure branch.
  png_longjmp(png, 1);
}

// Warnings are dropped and do not make a read or write fail.
void onPngWarning(png_structp, png_const_charp) {}

// Only plain C objects live in the frames that setjmp guards, so a longjmp skips no destructor.
bool writeRows(std::FILE* file, int width, int height, png_bytep const* rows, PngErrorSink* sink) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, onPngError, onPngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // Neither pointer changes after setjmp, so both still hold their values when an error jumps back
  // here to free them.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Flat placeholder colours compress well even at the fastest level.
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Owns libpng's read state; destroying it frees what libpng allocated.
struct PngReadState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngErrorSink sink;
  PngReadState() = default;
  PngReadState(const PngReadState&) = delete;
  PngReadState& operator=(const PngReadState&) = delete;
  ~PngReadState() {
    if (png != nullptr) png_destroy_read_struct(&png, &info, nullptr);
  }
};

bool readHeader(PngReadState& state, std::FILE* file, png_uint_32* width, png_uint_32* height) {
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state.sink, onPngError, onPngWarning);
  if (state.png == nullptr) return false;
  state.info = png_create_info_struct(state.png);
  if (state.info == nullptr || setjmp(png_jmpbuf(state.png))) return false;
  png_init_io(state.png, file);
  png_read_info(state.png, state.info);
  *width = png_get_image_width(state.png, state.info);
  *height = png_get_image_height(state.png, state.info);
  // Normalise every colour type and depth to 8-bit RGBA.
  png_set_expand(state.png);
  png_set_strip_16(state.png);
  png_set_gray_to_rgb(state.png);
  // Pictures without alpha become fully opaque.
  png_set_add_alpha(state.png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(state.png, state.info);
  // readPng lays its rows out at width * 4 bytes, so a 10-pixel row must be exactly 40. A mismatch
  // fails without a libpng message and is reported as "unsupported layout".
  return png_get_rowbytes(state.png, state.info) == static_cast<png_size_t>(*width) * 4U;
}

bool readPixels(PngReadState& state, png_bytepp rows) {
  // Armed again because the jump target set in readHeader ended when that function returned;
  // jumping to it would be undefined behaviour.
  if (setjmp(png_jmpbuf(state.png))) return false;
  png_read_image(state.png, rows);
  png_read_end(state.png, nullptr);
  return true;
}

}  // namespace

std::string writePng(const std::string& path, const RgbaImage& image) {
  if (image.width() <= 0 || image.height() <= 0) return path + ": picture has no pixels";
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
  // The cast only satisfies libpng's parameter type; writing a picture reads these bytes and
  // leaves them unchanged.
  auto* base = const_cast<png_bytep>(image.bytes().data());
  for (std::size_t y = 0; y < rows.size(); ++y) {
    rows[y] = base + y * static_cast<std::size_t>(image.width()) * 4U;
  }
  // Writing beside the target means a failed write leaves an existing picture at `path` as it was.
  const std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return temporary + ": cannot open for writing: " + std::strerror(errno);
  PngErrorSink sink;
  const bool written = writeRows(file, image.width(), image.height(), rows.data(), &sink);
  // Buffered data may reach the disk only here, so a failed close counts as a failed write. The
  // sink is then empty and the message says "I/O error".
  const bool closed = std::fclose(file) == 0;
  std::error_code ec;
  if (!written || !closed) {
    std::filesystem::remove(temporary, ec);
    return path + ": PNG write failed: " + (sink.message[0] != '\0' ? sink.message : "I/O error");
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return path + ": cannot move the new picture into place";
  }
  return {};
}

std::optional<RgbaImage> readPng(const std::string& path, std::string* error) {
  const auto fail = [&](const std::string& why) -> std::optional<RgbaImage> {
    if (error != nullptr) *error = path + ": " + why;
    return std::nullopt;
  };
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return fail("cannot open");
  unsigned char signature[8] = {};
  const bool isPng = std::fread(signature, 1, sizeof signature, file) == sizeof signature &&
                     png_sig_cmp(signature, 0, sizeof signature) == 0;
  if (!isPng) {
    std::fclose(file);
    return fail("not a PNG file");
  }
  // The signature check consumed 8 bytes, and readHeader expects libpng to see the file from its
  // start.
  std::rewind(file);
  PngReadState state;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<unsigned char> pixels;
  std::vector<png_bytep> rows;
  // The vectors live in this frame, while errors jump only within readHeader or readPixels, so
  // their destructors still run.
  bool read = readHeader(state, file, &width, &height);
  if (read) {
    // Widening first keeps the product out of 32-bit arithmetic, where 70000 * 70000 would wrap.
    pixels.resize(std::size_t{width} * height * 4U);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + std::size_t{y} * width * 4U;
    read = readPixels(state, rows.data());
  }
  std::fclose(file);
  if (!read) {
    return fail(std::string("PNG read failed: ") +
                (state.sink.message[0] != '\0' ? state.sink.message : "unsupported layout"));
  }
  RgbaImage image(static_cast<int>(width), static_cast<int>(height));
  for (png_uint_32 y = 0; y < height; ++y) {
    for (png_uint_32 x = 0; x < width; ++x) {
      const unsigned char* p = pixels.data() + (std::size_t{y} * width + x) * 4U;
      image.set(static_cast<int>(x), static_cast<int>(y), {p[0], p[1], p[2], p[3]});
    }
  }
  return image;
}

}  // namespace assets
