#include "engine/render/Renderer.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

/// A page that has not been drawn for this long gives its memory back.
constexpr int64_t kIdleFrames = 60 * 30;

SDL_Rect WholePixels(const Rect& rect) {
  const glm::ivec2 min = glm::round(rect.min), max = glm::round(rect.max);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

struct Renderer::Uploaded {
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
  int64_t lastUsed = 0;
};

Renderer::Renderer(SDL_Window* window, bool vsync) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) throw std::runtime_error{fmt::format("Cannot draw: {}", SDL_GetError())};
}

Renderer::~Renderer() {
  DropTextures();
  SDL_DestroyRenderer(renderer);
}

void Renderer::Draw(const DrawList& list) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const DrawList::Batch& batch : list.Batches()) {
    const int quads = static_cast<int>(batch.quads.size());
    for (int corner = static_cast<int>(indices.size()) / 6 * 4; corner < quads * 4; corner += 4) {
      indices.insert(indices.end(),
                     {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    SDL_Texture* texture = Upload(*batch.texture);
    if (!texture) continue;
    const SDL_Rect clip = WholePixels(batch.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetTextureBlendMode(
        texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.quads.data()),
                       quads * 4, indices.data(), quads * 6);
  }
}

void Renderer::Present() {
  SDL_RenderPresent(renderer);
  if (++frame % 60 == 0) DropIdleTextures(kIdleFrames);
}

SDL_Texture* Renderer::Upload(Texture& texture) {
  if (!texture.uploaded) texture.uploaded = std::make_shared<Uploaded>();
  auto& uploaded = *static_cast<Uploaded*>(texture.uploaded.get());
  uploaded.lastUsed = frame;

  Rect changed = texture.TakeDirty();
  if (!uploaded.texture) {
    uploaded.texture.reset(SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height));
    if (!uploaded.texture) return nullptr;
    uploads.push_back(std::static_pointer_cast<Uploaded>(texture.uploaded));
    changed = {Vec2{0}, Vec2(texture.width, texture.height)};
  }
  if (!changed.IsEmpty()) {
    const SDL_Rect area = WholePixels(changed);
    SDL_UpdateTexture(uploaded.texture.get(), &area, texture.Pixels().At(area.x, area.y),
                      texture.width * 4);
    texture.DropPixels();
  }
  return uploaded.texture.get();
}

void Renderer::DropTextures() { DropIdleTextures(0); }

void Renderer::DropIdleTextures(int64_t idleFrames) {
  std::erase_if(uploads, [&](const std::weak_ptr<Uploaded>& entry) {
    const auto uploaded = entry.lock();
    if (uploaded && frame - uploaded->lastUsed >= idleFrames) uploaded->texture.reset();
    return !uploaded || !uploaded->texture;
  });
}

}  // namespace engine
