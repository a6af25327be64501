#pragma once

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
  /// Throws if the window cannot be drawn to at all.
  Renderer(SDL_Window* window, bool vsync);
  Renderer(const Renderer&) = delete;
  ~Renderer();

  void Draw(const DrawList& list);
  void Present();
  /// After the graphics card has lost them. They come back as they are drawn.
  void DropTextures();

  SDL_Renderer* Sdl() const { return renderer; }
  SDL_Texture* Upload(Texture& texture);

 private:
  struct Uploaded;

  void DropIdleTextures(int64_t idleFrames);

  SDL_Renderer* renderer;
  std::vector<std::weak_ptr<Uploaded>> uploads;
  std::vector<int> indices;
  int64_t frame = 0;
};

}  // namespace engine
