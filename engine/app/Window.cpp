#include "engine/app/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <clocale>
#include <future>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Placement.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureHold.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureMemory.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// The system's message box keeps a line whole however long it is, and a folder's name makes one
/// long: the text is broken at the last space before the width, or at the width where a script
/// writes none.
std::string InLines(std::string_view text) {
  constexpr int kWidth = 64;  // Characters, which is what the box's plain font shows.
  std::string lines;
  int column = 0, columnAtSpace = 0;
  size_t lastSpace = std::string::npos;
  for (const char c : text) {
    const bool startsACharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (startsACharacter && column >= kWidth) {
      if (lastSpace != std::string::npos) {
        lines[lastSpace] = '\n';
        column -= columnAtSpace;
      } else {
        lines += '\n';
        column = 0;
      }
      lastSpace = std::string::npos;
    }
    lines += c;
    if (!startsACharacter) continue;
    // From U+3000 on, the scripts of East Asia take two columns.
    column += static_cast<unsigned char>(c) >= 0xE3 ? 2 : 1;
    if (c == '\n') column = 0, lastSpace = std::string::npos;
    if (c == ' ') lastSpace = lines.size() - 1, columnAtSpace = column;
  }
  return lines;
}

constexpr glm::ivec2 kSmallest{480, 270};

/// The window manager tells the size of its frame a few events after the window is shown: this
/// many frames are ample, and after them a frame still unknown means that there is none.
constexpr int kFramesToLearnTheFrame = 30;

constexpr float kSecondsForTheSizeToSettle = 1;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

glm::ivec2 RememberedSize() {
  return {Settings::GetInt("WindowWidth", kCanvasSize.x),
          Settings::GetInt("WindowHeight", kCanvasSize.y)};
}

/// The requests that the first frame sends wait until its picture is up: until then they would
/// take the processor from it, and nothing could show their answers.
struct HeldRequests {
  HeldRequests() { Http::Hold(true); }
  ~HeldRequests() { Http::Hold(false); }
  HeldRequests(const HeldRequests&) = delete;
  HeldRequests& operator=(const HeldRequests&) = delete;
};

/// Runs the first frame and starts decoding its pictures.
void WarmUp(App& app, glm::ivec2 size) {
  Screen::Resize(glm::max(size, kSmallest));
  app.Frame(0);
  for (const DrawList::Batch& batch : app.Draw().Batches()) batch.texture->AwaitPixels({});
}

/// For the benchmark, which times the first picture from the moment that it started the program.
void TellFirstPicture() {
  if (!SDL_getenv("MELLOWBROOK_TELL_FIRST_PICTURE")) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  fmt::print("First picture at {}\n", std::chrono::nanoseconds{now}.count());
  std::fflush(stdout);
}

void SetHints() {
  // A touch must never also count as a click, nor the other way round.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  Renderer::SetUp();
}

/// Where the player left it, while that still lies on the desktop; else in its middle.
glm::ivec2 RememberedCorner(glm::ivec2 size, const SDL_Rect& desktop) {
  constexpr int kUnset = INT_MIN;
  const glm::ivec2 corner{Settings::GetInt("WindowX", kUnset), Settings::GetInt("WindowY", kUnset)};
  const bool onDesktop = corner.x >= desktop.x && corner.y >= desktop.y &&
                         corner.x + size.x <= desktop.x + desktop.w &&
                         corner.y + size.y <= desktop.y + desktop.h;
  return onDesktop ? corner : glm::ivec2{SDL_WINDOWPOS_CENTERED};
}

SDL_Window* Open(const std::string& title, glm::ivec2 remembered) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error{fmt::format("Cannot open a window: {}", SDL_GetError())};
  }
  // Without a display SDL falls back to drawing into nowhere, which nobody could close.
  if (SDL_GetCurrentVideoDriver() == std::string_view{"offscreen"} &&
      !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error{"Cannot open a window: there is no display."};
  }

  SDL_Rect desktop{0, 0, INT_MAX, INT_MAX};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const glm::ivec2 size = glm::max(glm::min(remembered, {desktop.w, desktop.h}), kSmallest);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  const glm::ivec2 corner = RememberedCorner(size, desktop);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), corner.x, corner.y, size.x, size.y, flags);
  if (!window) throw std::runtime_error{fmt::format("Cannot open a window: {}", SDL_GetError())};
  SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
  return window;
}

void HandleFinger(const SDL_TouchFingerEvent& touch) {
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad.
  const auto tell = touch.type == SDL_FINGERDOWN ? Input::Press
                    : touch.type == SDL_FINGERUP ? Input::Release
                                                 : Input::Move;
  tell(static_cast<int>(touch.fingerId & INT_MAX), Vec2{touch.x, touch.y} * Screen::Size());
}

}  // namespace

Window::Window(App& app, const std::string& title, std::string_view iconSprite)
    : app{app}, window{nullptr, SDL_DestroyWindow} {
  const HeldRequests held;
  const glm::ivec2 size = RememberedSize();
  SetHints();
  TextureMemory::Reserve(Renderer::kTextureBudget);
  {
    // The first frame is built while the graphics driver loads, which takes as long or longer.
    // Until then this thread touches nothing of the game's, and the other calls nothing of SDL's
    // video.
    std::future<void> warming = std::async(std::launch::async, WarmUp, std::ref(app), size);
    window.reset(Open(title, size));
    renderer = std::make_unique<Renderer>(window.get(), true);
    warming.get();
  }
  if (!renderer->DrawsInSoftware()) TextureMemory::Release();
  SetIcon(iconSprite);
  MeasureScreen();
  if (Settings::GetBool("FullScreen"))
    SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window.get());
  framesToPlace = kFramesToLearnTheFrame;
  // The frame already built is shown at once, unless the window came out of another size.
  if (Screen::Size() == Vec2{glm::max(size, kSmallest)}) {
    const DrawList& list = app.Draw();
    renderer->Prepare(list);  // The first waits for all its pages.
    Show(list);
  }
}

void Window::Show(const DrawList& list) {
  renderer->Draw(list);
  renderer->Present();
  if (!presented) {
    TellFirstPicture();
    TextureMemory::Release();
  }
  presented = true;
}

Window::~Window() { RememberSize(); }

void Window::Alert(const std::string& title, const std::string& message) {
  // The box takes its text in the character set of the locale, which is UTF-8's only once set.
  if (!std::setlocale(LC_CTYPE, "")) std::setlocale(LC_CTYPE, "C.UTF-8");
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), InLines(message).c_str(), nullptr);
}

void Window::SetIcon(std::string_view name) {
  const SpritePtr sprite = Resources::LoadSprite(name);
  if (!sprite) return;
  const Bitmap& page = sprite->texture->Pixels();
  const Vec2 pageSize(page.width, page.height);
  const glm::ivec2 corner = glm::round(sprite->uv.min * pageSize);
  const glm::ivec2 size = glm::round(sprite->uv.Size() * pageSize);
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(page.At(corner.x, corner.y)), size.x,
                                         size.y, 32, page.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::Run() {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<float>;
  auto previous = Clock::now();
  while (!App::IsQuitRequested()) {
    const auto start = Clock::now();
    Step(Seconds{start - std::exchange(previous, start)}.count());
    // A little short of the frame, so that where the display sets the pace it still does.
    std::this_thread::sleep_for(Seconds{0.94f / std::max(Time::TargetFrameRate(), 1)} -
                                (Clock::now() - start));
  }
}

void Window::Step(float realSeconds) {
  if (app.IsPaused()) SDL_WaitEvent(nullptr);
  const bool wasPaused = app.IsPaused();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  KeepOnDesktop();
  RememberSizeOnceSettled(realSeconds);
  if (wasPaused || app.IsPaused()) return;
  app.Frame(realSeconds);
  const DrawList& list = app.Draw();
  renderer->Prepare(list);
  if (hold.Keeps(list, realSeconds)) return;
  Show(list);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return App::RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window.event);
    case SDL_RENDER_DEVICE_RESET:
      return renderer->DropTextures();
    case SDL_KEYDOWN:
      return HandleKey(event.key.keysym.sym, event.key.repeat);
    case SDL_TEXTINPUT:
      return Input::Type(event.text.text);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_MOUSEMOTION:
      return Input::Move(Input::kMouse, ToPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::Wheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                          event.wheel.preciseY - event.wheel.preciseX);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return (event.button.state ? Input::Press : Input::Release)(
          Input::kMouse, ToPixels(event.button.x, event.button.y));
  }
}

void Window::HandleWindow(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      secondsSinceResize = 0;
      return MeasureScreen();
    case SDL_WINDOWEVENT_MOVED:
      secondsSinceResize = 0;  // Its place is remembered with its size.
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Input::CancelAll();
    case SDL_WINDOWEVENT_MINIMIZED:
      return app.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return app.SetPaused(false);
  }
}

void Window::HandleKey(int key, bool repeat) {
  if (key == SDLK_F11 && !repeat) {
    // A game that started on the full screen has never had its window placed.
    if (IsFullScreen()) framesToPlace = kFramesToLearnTheFrame;
    SDL_SetWindowFullscreen(window.get(), IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  for (const auto& [code, meaning] : kKeys) {
    if (code == key) Input::PressKey(meaning);
  }
}

/// A remembered size, or the canvas's, can be too tall once the title bar is added, and a bottom
/// row of buttons would then lie off the screen.
void Window::KeepOnDesktop() {
  if (framesToPlace <= 0) return;
  --framesToPlace;
  if (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
  WindowFrame frame;
  const int known =
      SDL_GetWindowBordersSize(window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right);
  if (known != 0 || frame == WindowFrame{}) return;
  framesToPlace = 0;

  Placement now;
  SDL_GetWindowPosition(window.get(), &now.corner.x, &now.corner.y);
  SDL_GetWindowSize(window.get(), &now.size.x, &now.size.y);
  SDL_Rect free;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.get()), &free) != 0) return;
  const auto better =
      FitOnDesktop(now, frame, {.corner = {free.x, free.y}, .size = {free.w, free.h}});
  if (!better) return;
  SDL_SetWindowSize(window.get(), better->size.x, better->size.y);
  SDL_SetWindowPosition(window.get(), better->corner.x, better->corner.y);
}

bool Window::IsFullScreen() const {
  return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
}

void Window::MeasureScreen() {
  glm::ivec2 points, pixels;
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  SDL_GetRendererOutputSize(renderer->Sdl(), &pixels.x, &pixels.y);
  pixelsPerPoint = Vec2{pixels} / Vec2{points};
  if (!IsFullScreen()) windowedSize = points;
  Screen::Resize(pixels);
}

/// Not only at quitting: a game that is killed would otherwise open at its old size and place. Not
/// at every step of a drag either, as each writes the settings file.
void Window::RememberSizeOnceSettled(float realSeconds) {
  if (secondsSinceResize < 0) return;
  secondsSinceResize += realSeconds;
  if (secondsSinceResize < kSecondsForTheSizeToSettle) return;
  secondsSinceResize = -1;
  RememberSize();
}

void Window::RememberSize() const {
  Settings::Set("WindowWidth", std::to_string(std::lround(windowedSize.x)));
  Settings::Set("WindowHeight", std::to_string(std::lround(windowedSize.y)));
  Settings::Set("FullScreen", IsFullScreen() ? "1" : "0");
  if (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
  glm::ivec2 corner;
  SDL_GetWindowPosition(window.get(), &corner.x, &corner.y);
  Settings::Set("WindowX", std::to_string(corner.x));
  Settings::Set("WindowY", std::to_string(corner.y));
}

}  // namespace engine
