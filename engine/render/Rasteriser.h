#pragma once

#include <filesystem>

#include "engine/render/Texture.h"

namespace engine {

class DrawList;

/// Draws a frame without a window, filtered as a graphics card would and the same on every machine.
Bitmap Rasterise(const DrawList& list);

/// Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
