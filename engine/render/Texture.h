#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Rows from the top, four bytes (R, G, B, A) a pixel, alpha not premultiplied.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width{width}, height{height}, rgba(size_t{4} * width * height) {}

  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// A picture that can be drawn. Its pixels are fetched only when a renderer first needs them.
class Texture {
 public:
  /// `load` runs on another thread, and again after a renderer has dropped its copy to save memory.
  /// What it throws is a problem, and leaves the picture blank.
  Texture(int width, int height, std::function<Bitmap()> load)
      : serial{NextSerial()}, width{width}, height{height}, load{std::move(load)} {}
  /// Keeps its pixels, and can be written to.
  explicit Texture(Bitmap bitmap)
      : serial{NextSerial()},
        width{bitmap.width},
        height{bitmap.height},
        pixels{std::move(bitmap)} {}

  /// One white pixel, for plain colour.
  static Texture& White();
  /// A picture that a renderer draws into, of the window's size, blank until then.
  static std::unique_ptr<Texture> Target(int width, int height);

  bool IsTarget() const { return target; }

  void Write(int x, int y, const Bitmap& patch);

  // For renderers.

  /// Starts loading if need be, and waits for the pixels until that moment at most.
  bool AwaitPixels(std::chrono::steady_clock::time_point deadline);
  /// Waits for as long as it takes. Those of a target are what a renderer in software drew.
  const Bitmap& Pixels();
  /// What a renderer in software draws into a target, opaque black at first.
  Bitmap& Canvas();
  /// Frees pixels that can be loaded again.
  void DropPixels();
  /// What was written since the last call.
  Rect TakeDirty();
  /// Whether the part of the picture in `uv` lets nothing through, so that drawing it at full
  /// opacity can replace what lies below instead of mixing with it.
  bool IsSolid(const Rect& uv) const;
  /// The parts that let nothing through, in texture coordinates.
  std::vector<Rect> solid;
  /// The solid parts are looked up on a grid of this many cells each way.
  static constexpr int kSolidGrid = 16;

  /// The renderer's own copy, which goes with the texture.
  std::shared_ptr<void> uploaded;
  /// Of a target: the generation of the draw list whose picture it holds in whole, or 0. Whoever
  /// draws into it keeps this, so that a list redraws only what changed since.
  int64_t holds = 0;

  /// Unlike the address, never the same for two textures, so that a frame can be told from the
  /// last without looking at what the last one drew with.
  const uint64_t serial;

  /// Watch it to tell whether the texture still exists.
  const std::shared_ptr<const void> life = std::make_shared<bool>();

  const int width;
  const int height;

 private:
  struct Loading;

  static uint64_t NextSerial();

  void IndexSolid() const;

  std::function<Bitmap()> load;
  std::shared_ptr<Loading> loading;
  Bitmap pixels;
  Rect dirty;
  bool target = false;
  /// For each cell of the grid, the solid parts over it, made again when `solid` grows.
  mutable std::vector<std::vector<uint32_t>> solidCells;
  mutable size_t solidIndexed = 0;
};

}  // namespace engine
