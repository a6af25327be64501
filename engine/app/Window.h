#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/PictureHold.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class App;
class DrawList;
class Renderer;

/// Shows an `App` on the desktop and feeds it the mouse, fingers and keys. Its size and whether it
/// fills the screen are kept in the settings.
class Window {
 public:
  /// Runs the app's first frame. Throws, with a message fit for the player, if there is no display.
  Window(App& app, const std::string& title, std::string_view iconSprite);
  ~Window();

  /// Until the window is closed or the game asks to quit.
  void Run();
  /// Handles what has happened, then advances and shows one frame.
  void Step(float realSeconds);

  /// A message box, for when the game cannot start. Does nothing without a display.
  static void Alert(const std::string& title, const std::string& message);

 private:
  void SetIcon(std::string_view sprite);
  /// The first picture also hands back the memory kept for it.
  void Show(const DrawList& list);
  void Handle(const SDL_Event& event);
  void HandleWindow(int change);
  void HandleKey(int key, bool repeat);
  void KeepOnDesktop();
  void MeasureScreen();
  void RememberSizeOnceSettled(float realSeconds);
  void RememberSize() const;
  bool IsFullScreen() const;
  /// On a dense display the mouse moves in larger units than pixels.
  Vec2 ToPixels(int x, int y) const { return Vec2(x, y) * pixelsPerPoint; }

  App& app;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<Renderer> renderer;
  Vec2 pixelsPerPoint{1};
  Vec2 windowedSize{0};
  PictureHold hold;
  int framesToPlace = 0;
  bool presented = false;
  float secondsSinceResize = -1;  ///< Negative when the size is remembered.
};

}  // namespace engine
