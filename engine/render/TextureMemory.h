#pragma once

#include <cstddef>
#include <functional>
#include <future>

/// Where a driver draws in software, textures are plain memory of this process, and the kernel
/// charges for every fresh page at its first touch: here about a millisecond a mebibyte, all of it
/// inside the one call that makes a texture, which cannot be spread over frames. So memory that
/// textures give back stays in the heap for the next page, and a reserve of it is touched ahead of
/// need on other threads, while the window opens.
namespace engine::TextureMemory {

/// Starts touching `bytes` of heap on other threads, and keeps freed memory from then on. Call it
/// before the renderer exists, on the thread that will draw.
void Reserve(size_t bytes);
/// Hands back what is left of the reserve, and from then on the memory of textures goes back to the
/// system as they go. For a driver that keeps textures on a graphics card, or once the first
/// picture is up: later pages are made while the window holds its picture, and a level then holds
/// a third less memory.
void Release();
/// After textures have gone: returns their memory, unless it is being kept for the next page. That
/// costs about half a millisecond a mebibyte, `here` in a frame that the window does not show, and
/// else on a thread of its own, where it holds up the frames only where they take memory from the
/// same heap meanwhile.
void GiveBack(bool here);

/// Memory for one texture, touched on another thread before the thread that draws makes it, so
/// that making it costs a copy instead of the kernel's first touch: from 20 ms to 3 for a page of
/// 22 MiB, which a frame that the window shows can afford.
class Ahead {
 public:
  /// Call it on the thread that will make the texture, whose heap the memory must lie in.
  Ahead(int width, int height);
  Ahead(const Ahead&) = delete;
  ~Ahead();

  /// Whether it holds memory, which it does unless the reserve serves.
  bool Holds() const { return block; }
  bool Touched() const;
  /// Hands the memory to what `make` makes, unless it is not to be had just now.
  bool Into(const std::function<void()>& make);

 private:
  void* block = nullptr;
  std::future<void> touching;
};

}  // namespace engine::TextureMemory
