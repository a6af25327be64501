#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;
class Texture;

/// Hands draw lists to SDL: on the graphics card if there is one, else in software.
class Renderer {
 public:
  /// Beyond this, the pages that have gone longest without being drawn give their memory back.
  static constexpr size_t kTextureBudget = 128 << 20;

  /// Sets what SDL reads when it makes a renderer. Call it before other threads use SDL, whose
  /// settings are not guarded.
  static void SetUp();
  /// Throws if the window cannot be drawn to at all.
  Renderer(SDL_Window* window, bool vsync);
  Renderer(const Renderer&) = delete;
  ~Renderer();

  /// Readies the list's textures. No frame waits for a page: it is decoded on another thread, where
  /// textures are memory of this process its memory is touched on another, it is made once both
  /// are done, and it is sent in strips, so its sprites appear a few frames late. Only the very
  /// first picture waits for its pages.
  void Prepare(const DrawList& list);
  /// The share of the window, from 0 to 1, that would lack pictures if the list were drawn now.
  static float MissingShare(const DrawList& list);
  void Draw(const DrawList& list);
  void Present();
  /// After the graphics card has lost them. They come back as they are drawn.
  void DropTextures();

  size_t TextureBytes() const;
  /// Whether textures are ordinary memory of this process, drawn by the processor.
  bool DrawsInSoftware() const;
  SDL_Renderer* Sdl() const { return renderer; }
  /// Null until it is ready.
  static SDL_Texture* SdlTexture(const Texture& texture);

 private:
  struct Uploaded;
  using Moment = std::chrono::steady_clock::time_point;

  void Upload(Texture& texture, Moment deadline);
  void MakeTarget(Texture& texture);
  void TouchAhead(const DrawList& list);
  /// Clears the window, which the rest of the frame is drawn on.
  void StartWindow();
  void MakeRoomFor(size_t bytes);
  /// Hands back what the pages that went gave back, at the end of the next frame.
  void GiveBackSoon();
  void DropIdle(Moment unusedSince);

  SDL_Renderer* renderer;
  std::vector<std::weak_ptr<Uploaded>> uploads;
  std::vector<std::weak_ptr<Uploaded>> awaiting;  ///< Pages whose memory is being touched.
  std::vector<int> indices;
  std::vector<const Texture*> spoiled;  ///< Pictures that lack a part this frame.
  int64_t frame = 0;
  bool vsync;
  bool software = false;
  int64_t givingBackAfter = 0;  ///< The frame in which pages went, or 0.
};

}  // namespace engine
