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
/// Hands back what is left of the reserve, and from then on the memory of textures goes back to the
/// system as they go. For a driver that keeps textures on a graphics card, or once the first
/// picture is up: later pages are made while the window holds its picture, and a level then holds
/// a third less memory.
void Release();
/// After textures have gone: returns their memory, unless it is being kept for the next page.
void GiveBack();

}  // namespace engine::TextureMemory
