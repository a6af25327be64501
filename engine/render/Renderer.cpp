#include "engine/render/Renderer.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <bitset>
#include <string_view>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/PictureHold.h"
#include "engine/render/Snapshots.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureMemory.h"

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kUploadTimePerFrame = 5ms;
constexpr int kStripRows = 128;
/// At most, beyond one page, of memory touched for pages not yet made: a new scene's pages are
/// decoded all at once, and touching all their memory as well would add a third to the most that
/// the process ever holds.
constexpr size_t kTouchedAhead = 48 << 20;
/// A page that no frame has drawn for this long gives its memory back: by then the screen that used
/// it is gone, and making it again is what a return to that screen costs.
constexpr auto kIdleTime = 10s;
constexpr std::string_view kSoftwareDrivers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};

SDL_Rect WholePixels(const Rect& rect) {
  const glm::ivec2 min = glm::round(rect.min), max = glm::round(rect.max);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

SDL_BlendMode SdlBlend(Blend blend) {
  switch (blend) {
    case Blend::Additive:
      return SDL_BLENDMODE_ADD;
    case Blend::Opaque:
      return SDL_BLENDMODE_NONE;
    case Blend::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

}  // namespace

struct Renderer::Uploaded {
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
  size_t bytes = 0;
  int rowsMissing = 0;
  int64_t lastUsed = 0;  ///< The frame.
  Clock::time_point lastDrawn;
  /// A picture drawn into, which goes only with its texture: the draw list frees what it no longer
  /// needs, and dropping one would leave the list believing it whole.
  Texture* target = nullptr;
  /// Until the texture is made, where textures are memory of this process.
  std::unique_ptr<TextureMemory::Ahead> memory;
};

void Renderer::SetUp() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }

Renderer::Renderer(SDL_Window* window, bool vsync) : vsync{vsync} {
  renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) throw std::runtime_error{fmt::format("Cannot draw: {}", SDL_GetError())};
  software = DrawsInSoftware();
  Snapshots::Allowed() = SDL_RenderTargetSupported(renderer) == SDL_TRUE;
}

Renderer::~Renderer() {
  DropTextures();
  SDL_DestroyRenderer(renderer);
}

void Renderer::Prepare(const DrawList& list) {
  const Moment deadline = Clock::now() + (frame == 0 ? 10s : kUploadTimePerFrame);
  ++frame;
  const auto use = [&](Texture& texture) {
    if (!texture.uploaded) texture.uploaded = std::make_shared<Uploaded>();
    auto& uploaded = *static_cast<Uploaded*>(texture.uploaded.get());
    uploaded.lastUsed = frame;
    uploaded.lastDrawn = deadline;
    if (!SdlTexture(texture)) texture.AwaitPixels({});  // So that all decode side by side.
  };
  for (Texture* picture : list.Pictures()) use(*picture);
  for (const DrawList::Batch& batch : list.Batches()) use(*batch.texture);
  TouchAhead(list);
  for (Texture* picture : list.Pictures()) Upload(*picture, deadline);
  for (const DrawList::Batch& batch : list.Batches()) Upload(*batch.texture, deadline);
  // Kept from going idle, though first to go when room is needed.
  for (const Texture* texture : list.HiddenTextures()) {
    if (texture->uploaded) static_cast<Uploaded*>(texture->uploaded.get())->lastDrawn = deadline;
  }
  DropIdle(deadline - kIdleTime);
  // A frame later: after the new pages took their share of what the old ones gave back, and out of
  // a frame that built a new scene.
  if (givingBackAfter > 0 && frame > givingBackAfter) {
    givingBackAfter = 0;
    TextureMemory::GiveBack(MissingShare(list) > PictureHold::kNoticeableHole);
  }
}

// The pages that this frame does not draw make room first, and all at once: a page freed after a
// block was touched could leave a gap that suits the new page better than the block does.
void Renderer::TouchAhead(const DrawList& list) {
  if (!software) return;
  std::erase_if(awaiting, [](const auto& entry) {
    const auto uploaded = entry.lock();
    return !uploaded || !uploaded->memory || !uploaded->memory->Holds();
  });
  size_t awaited = 0;
  for (const auto& entry : awaiting) awaited += entry.lock()->bytes;
  std::vector<Texture*> next;
  size_t bytes = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    Texture& texture = *batch.texture;
    const auto& uploaded = *static_cast<const Uploaded*>(texture.uploaded.get());
    if (uploaded.texture || uploaded.memory || texture.IsTarget()) continue;
    if (std::ranges::find(next, &texture) != next.end()) continue;
    const size_t more = size_t{4} * texture.width * texture.height;
    if (awaited + bytes > 0 && awaited + bytes + more > kTouchedAhead) break;
    next.push_back(&texture);
    bytes += more;
  }
  if (next.empty()) return;
  MakeRoomFor(awaited + bytes);
  for (Texture* texture : next) {
    auto& uploaded = *static_cast<Uploaded*>(texture->uploaded.get());
    uploaded.memory = std::make_unique<TextureMemory::Ahead>(texture->width, texture->height);
    uploaded.bytes = size_t{4} * texture->width * texture->height;
    awaiting.push_back(std::static_pointer_cast<Uploaded>(texture->uploaded));
  }
}

void Renderer::DropIdle(Moment unusedSince) {
  bool dropped = false;
  for (const auto& entry : uploads) {
    const auto uploaded = entry.lock();
    if (!uploaded || !uploaded->texture || uploaded->target || uploaded->lastDrawn >= unusedSince)
      continue;
    uploaded->texture.reset();
    dropped = true;
  }
  if (!dropped) return;
  std::erase_if(uploads, [](const auto& entry) {
    const auto uploaded = entry.lock();
    return !uploaded || !uploaded->texture;
  });
  GiveBackSoon();
}

float Renderer::MissingShare(const DrawList& list) {
  std::array<std::bitset<64>, DrawList::kGridRows> missing;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (SdlTexture(*batch.texture)) continue;
    for (size_t row = 0; row < missing.size(); ++row) missing[row] |= batch.cells[row];
  }
  float share = 0;
  for (const auto& row : missing) share += static_cast<float>(row.count()) / row.size();
  return share / missing.size();
}

// The pictures under backdrops come first in the list, each drawn into before it is shown.
void Renderer::Draw(const DrawList& list) {
  spoiled.clear();
  const Texture* into = nullptr;
  bool onWindow = false;
  for (const DrawList::Batch& batch : list.Batches()) {
    const int quads = static_cast<int>(batch.quads.size());
    for (int corner = static_cast<int>(indices.size()) / 6 * 4; corner < quads * 4; corner += 4) {
      indices.insert(indices.end(),
                     {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    if (batch.target && batch.target != into) {
      SDL_Texture* target = SdlTexture(*batch.target);
      if (!target || SDL_SetRenderTarget(renderer, target) != 0) {
        spoiled.push_back(batch.target);
        continue;
      }
      into = batch.target;
    } else if (!batch.target && !onWindow) {
      StartWindow();
      onWindow = true;
      into = nullptr;
    }
    SDL_Texture* texture = SdlTexture(*batch.texture);
    if (!texture) {
      if (batch.target) spoiled.push_back(batch.target);
      continue;
    }
    const SDL_Rect clip = WholePixels(batch.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetTextureBlendMode(texture, SdlBlend(batch.blend));
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.quads.data()),
                       quads * 4, indices.data(), quads * 6);
  }
  if (!onWindow) StartWindow();
  for (Texture* picture : list.Pictures()) {
    const bool whole = SdlTexture(*picture) && std::ranges::find(spoiled, picture) == spoiled.end();
    picture->holds = whole ? list.Generation() : 0;
  }
}

void Renderer::StartWindow() {
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

void Renderer::Present() {
  SDL_RenderPresent(renderer);
  // The first picture goes up at once, not at the display's next refresh.
  if (std::exchange(vsync, false)) SDL_RenderSetVSync(renderer, 1);
}

SDL_Texture* Renderer::SdlTexture(const Texture& texture) {
  const auto* uploaded = static_cast<const Uploaded*>(texture.uploaded.get());
  return uploaded && uploaded->rowsMissing == 0 ? uploaded->texture.get() : nullptr;
}

void Renderer::Upload(Texture& texture, Moment deadline) {
  auto& uploaded = *static_cast<Uploaded*>(texture.uploaded.get());
  const auto send = [&](const SDL_Rect& area) {
    SDL_UpdateTexture(uploaded.texture.get(), &area, texture.Pixels().At(area.x, area.y),
                      texture.width * 4);
  };

  if (texture.IsTarget()) return MakeTarget(texture);
  const Rect written = texture.TakeDirty();
  if (!uploaded.texture) {
    // Making a texture cannot be split, and the driver may take a while to find its memory.
    // Only the first picture waits: a later page is made in the first frame that finds it decoded
    // and its memory touched, instead of a frame waiting for either.
    const Moment waitUntil = frame == 1 ? deadline : Moment{};
    if (Clock::now() > deadline || !texture.AwaitPixels(waitUntil)) return;
    // A page waits its turn to be touched rather than be made in fresh memory.
    if (software && (!uploaded.memory || !uploaded.memory->Touched())) return;
    uploaded.bytes = texture.Pixels().rgba.size();
    MakeRoomFor(uploaded.bytes);
    const auto make = [&] {
      uploaded.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STATIC, texture.width,
                                               texture.height));
    };
    if (!uploaded.memory) {
      make();
    } else if (uploaded.memory->Into(make)) {
      uploaded.memory.reset();
    } else {
      return;
    }
    if (!uploaded.texture) return;
    uploaded.rowsMissing = texture.height;
    uploads.push_back(std::static_pointer_cast<Uploaded>(texture.uploaded));
  } else if (!written.IsEmpty()) {
    send(WholePixels(written));
  }

  while (uploaded.rowsMissing > 0 && Clock::now() < deadline) {
    const int rows = std::min(uploaded.rowsMissing, kStripRows);
    send({0, uploaded.rowsMissing -= rows, texture.width, rows});
    if (uploaded.rowsMissing == 0) texture.DropPixels();
  }
}

void Renderer::MakeTarget(Texture& texture) {
  auto& uploaded = *static_cast<Uploaded*>(texture.uploaded.get());
  if (uploaded.texture) return;
  texture.holds = 0;
  uploaded.texture.reset(SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, texture.width, texture.height));
  if (!uploaded.texture) {
    // Without pictures, what lies under a backdrop is drawn in every frame, as it always can be.
    Snapshots::Allowed() = false;
    return;
  }
  uploaded.bytes = size_t{4} * texture.width * texture.height;
  uploaded.target = &texture;
  uploads.push_back(std::static_pointer_cast<Uploaded>(texture.uploaded));
}

bool Renderer::DrawsInSoftware() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!std::string_view{info.name}.starts_with("opengl")) return false;
  // OpenGL may itself be drawn by the processor.
  constexpr unsigned kRendererName = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  if (!name) return false;
  const std::string_view driver{name};
  return std::ranges::any_of(kSoftwareDrivers, [&](std::string_view software) {
    return driver.find(software) != std::string_view::npos;
  });
}

size_t Renderer::TextureBytes() const {
  size_t bytes = 0;
  for (const auto& entry : uploads) {
    if (const auto uploaded = entry.lock()) bytes += uploaded->bytes;
  }
  return bytes;
}

void Renderer::MakeRoomFor(size_t bytes) {
  std::erase_if(uploads, [](const auto& entry) { return entry.expired(); });
  std::ranges::sort(uploads, std::greater{},
                    [](const auto& entry) { return entry.lock()->lastUsed; });
  bool dropped = false;
  // Pictures drawn into stay, and the pages before them are the ones to go.
  std::ranges::stable_partition(uploads, [](const auto& entry) { return entry.lock()->target; });
  while (!uploads.empty() && TextureBytes() + bytes > kTextureBudget &&
         uploads.back().lock()->lastUsed < frame && !uploads.back().lock()->target) {
    uploads.back().lock()->texture.reset();
    uploads.pop_back();
    dropped = true;
  }
  if (dropped) GiveBackSoon();
}

void Renderer::GiveBackSoon() {
  if (givingBackAfter == 0) givingBackAfter = frame;
}

void Renderer::DropTextures() {
  for (const auto& entry : std::exchange(uploads, {})) {
    const auto uploaded = entry.lock();
    if (!uploaded) continue;
    uploaded->texture.reset();
    if (uploaded->target) uploaded->target->holds = 0;
  }
}

}  // namespace engine
