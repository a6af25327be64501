/*
 * Fetches a picture's pixels on demand and tracks which parts are opaque and which were rewritten.
 * AwaitPixels may start a load on another thread, whose result Pixels collects; after DropPixels
 * the next request loads again. Targets have no loader and draw on a Canvas made when first asked
 * for.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <thread>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/base/Problems.h"

namespace engine {

struct Texture::Loading {
  std::future<Bitmap> result;
};

Texture& Texture::White() {
  struct Holder {
    Holder() {
      std::ranges::fill(texture.pixels.rgba, 255);
      texture.solid.push_back({Vec2{0}, Vec2{1}});
    }
    Texture texture{Bitmap{1, 1}};
  };
  return PerRun<Holder>().texture;
}

std::unique_ptr<Texture> Texture::Target(int width, int height) {
  auto texture = std::make_unique<Texture>(width, height, nullptr);
  texture->target = true;
  return texture;
}

// Counts from 1, so 0 is no texture's serial; atomic, since textures may be made on several
// threads.
uint64_t Texture::NextSerial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

Bitmap& Texture::Canvas() {
  if (pixels.rgba.empty()) {
    pixels = Bitmap{width, height};
    for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
  }
  return pixels;
}

namespace {

constexpr float kSlack = 1e-6f;

int CellOf(Vec2 uv) {
  const auto along = [](float fraction) {
    // A coordinate of 1 would give 16, one past the last cell, so it is clamped to 15. The point
    // (0.5, 0.25) lies in column 8 of row 4, cell 72.
    return std::clamp(static_cast<int>(fraction * Texture::kSolidGrid), 0, Texture::kSolidGrid - 1);
  };
  return along(uv.y) * Texture::kSolidGrid + along(uv.x);
}

}  // namespace

// A page holds the solid parts of a few hundred sprites, and every quad drawn from it asks.
bool Texture::IsSolid(const Rect& uv) const {
  if (solidIndexed != solid.size()) IndexSolid();
  if (solidCells.empty()) return false;
  return std::ranges::any_of(solidCells[CellOf(uv.min)], [&](uint32_t index) {
    const Rect& part = solid[index];
    return uv.min.x >= part.min.x - kSlack && uv.min.y >= part.min.y - kSlack &&
           uv.max.x <= part.max.x + kSlack && uv.max.y <= part.max.y + kSlack;
  });
}

void Texture::IndexSolid() const {
  solidIndexed = solid.size();
  solidCells.assign(solid.empty() ? 0 : size_t{kSolidGrid} * kSolidGrid, {});
  for (uint32_t index = 0; index < solid.size(); ++index) {
    // A part holds a quad only if it holds the quad's first corner, which lies in one cell.
    const int first = CellOf(solid[index].min - kSlack), last = CellOf(solid[index].max + kSlack);
    // The corners were widened by the slack that IsSolid allows: a quad starting a hair before a
    // part, across a cell's edge, looks in the neighbouring cell and must find the part there.
    for (int row = first / kSolidGrid; row <= last / kSolidGrid; ++row) {
      for (int column = first % kSolidGrid; column <= last % kSolidGrid; ++column)
        solidCells[row * kSolidGrid + column].push_back(index);
    }
  }
}

void Texture::Write(int x, int y, const Bitmap& patch) {
  if (patch.rgba.empty()) return;
  if (load || x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
    throw std::out_of_range{"the patch does not fit a writable texture"};
  }
  for (int row = 0; row < patch.height; ++row) {
    std::memcpy(pixels.At(x, y + row), patch.At(0, row), size_t{4} * patch.width);
  }
  const Rect written{Vec2(x, y), Vec2(x + patch.width, y + patch.height)};
  // One rectangle spans all writes: patches over (0, 0)-(2, 2) and (6, 6)-(8, 8) leave (0, 0)-(8,
  // 8) dirty.
  dirty = dirty.IsEmpty() ? written : dirty.Union(written);
}

bool Texture::AwaitPixels(std::chrono::steady_clock::time_point deadline) {
  if (!load || !pixels.rgba.empty()) return true;
  if (!loading) loading = std::make_shared<Loading>(Loading{std::async(std::launch::async, load)});
  return loading->result.wait_until(deadline) == std::future_status::ready;
}

const Bitmap& Texture::Pixels() {
  if (target) return Canvas();
  if (load && pixels.rgba.empty()) {
    // Taken out before use, since a future gives its result only once and a later load needs a new
    // one.
    const auto started = std::exchange(loading, nullptr);
    Guard("Loading a picture", [&] { pixels = started ? started->result.get() : load(); });
    // A load that failed left no pixels and ends here too. The blank bitmap has the declared size
    // and, not being empty, keeps the load from running again until DropPixels.
    if (pixels.width != width || pixels.height != height) pixels = Bitmap{width, height};
  }
  return pixels;
}

// Without a loader the pixels stay, as nothing could bring them back.
void Texture::DropPixels() {
  // A page's pixels were decoded on another thread, in that thread's heap, and handing tens of
  // mebibytes back to the system can take a frame's worth of time.
  if (load) std::thread{[dropped = std::exchange(pixels, {})] {}}.detach();
}

Rect Texture::TakeDirty() { return std::exchange(dirty, {}); }

}  // namespace engine
