#pragma once

#include <cstddef>

/// Where a driver draws in software, textures are plain memory of this process, and the kernel
/// charges for every fresh page at its first touch: here about a millisecond a mebibyte, all of it
/// inside the one call that makes a texture, which cannot be spread over frames. So memory that
/// textures give back stays in the heap for the next page, and a reserve of it is touched ahead of
/// need on other threads, while the window opens.
namespace engine::TextureMemory {

/// Starts touching `bytes` of heap on other threads, and keeps freed memory from then on. Call it
/// before the renderer exists, on the thread that will draw.
void Reserve(size_t bytes);
/// Hands the reserve back, for a driver that keeps textures on a graphics card.
void Release();

}  // namespace engine::TextureMemory
