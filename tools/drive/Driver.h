#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "game/Launch.h"
#include "tools/drive/online/Relay.h"

namespace tools {

using namespace engine;

inline constexpr int kStartScene = 0;
/// The managers and an empty canvas, for showing one screen on its own.
inline constexpr int kSandboxScene = 9;
inline constexpr int kNoScene = -1;

/// A node as a player sees it.
struct Shown {
  Inspection Inspect() const;
  /// Whether a tap in its middle reaches it and does something.
  bool IsTappable() const;
  /// Why a finger would press no part of it, as the engine's hit testing finds the spot its
  /// middle: "covered by PATH" where what takes the tap there is drawn over it; nothing when some
  /// part of it is pressed. What catches no taps itself, such as a button's label or a popup's
  /// picture, is met by the finger unless something over it takes the tap.
  std::optional<std::string> Unreached() const;
  /// Where a finger presses it: its middle, or where something stands over the middle or cuts it
  /// off, the spot of what still shows that lies nearest to the middle.
  std::optional<Vec2> Spot() const;
  /// Whether a finger there, in window pixels, presses it.
  bool IsPressedAt(Vec2 spot) const;

  Ref<Node> node;
  Rect rect;  ///< In window pixels.
};

/// Runs the real game without a window or a sound device, on a simulated clock. Whatever cannot be
/// done throws.
class Driver {
 public:
  /// The device id of a run that names none.
  static constexpr std::string_view kDeviceId = "00000000-0000-4000-8000-000000000001";

  struct Options {
    game::Launch launch;
    uint64_t seed = 1;
    std::string now = "2030/01/10 12:00:00";
    Vec2 size{1280, 720};
    bool offline = false;
    int scene = kStartScene;  ///< Loaded by the first frame.
    std::string device = std::string{kDeviceId};
    /// The device's own clock to go on from, "ID@SECONDS" as `boot` tells it, for a game closed
    /// and opened again on a device that ran on. When empty, the device starts afresh.
    std::string boot;
    /// A shared server, "http://HOST:PORT", reached through a relay that can be cut. When
    /// empty, the game's own settings say where it plays.
    std::string server;
    /// Whether time stands still while a request is in flight, so that a run repeats exactly.
    /// Without, the game plays on while its requests hang, as on a device; loading and saving
    /// are still waited for.
    bool repeatable = true;
  };

  static constexpr float kFrameSeconds = 1.0f / 60;

  explicit Driver(const Options& options);

  /// Changes the scene that the first frame loads. Throws once that frame has run.
  void StartAt(int scene);

  void Frame();
  Driver& Wait(float seconds);
  /// False if the time ran out.
  bool WaitFor(const std::function<bool()>& condition, float seconds);
  /// `what` is a node's name, the end of its path, or the name of one of its components.
  Driver& Until(std::string_view what, float seconds = 10);

  /// Taps its middle, as a finger would. Where the finger would press something else, it taps
  /// nothing and throws, naming what covers it. A tap takes two frames.
  Driver& Tap(std::string_view what);
  /// Whatever covers the spot gets it.
  Driver& Tap(Vec2 pixels);
  /// A finger's double tap on its middle: the second tap lands on whatever the first brought
  /// there, as a popup that opened over it.
  Driver& TapTwice(std::string_view what);
  Driver& Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
  /// Presses there and lifts the finger after `seconds`, as for a long press.
  Driver& Hold(Vec2 pixels, float seconds);
  Driver& SetBackground(bool inBackground);
  /// Moves the wall clock and the device's own on at once, with no frame between: time that goes
  /// by, as against a clock that the player sets (`skip`).
  Driver& LetTimePass(double seconds);
  /// The device's own clock, "ID@SECONDS", to go on from when the game is opened again.
  static std::string BootText();
  /// Into the field that has the keyboard, a frame later.
  Driver& Type(std::string_view text);
  /// "Return", "BackSpace", "Delete", "Escape", "Left", "Right", "Home" or "End". Throws
  /// `BadValue`.
  Driver& PressKey(std::string_view name);

  /// From back to front.
  std::vector<Shown> Tree() const;
  /// Of several, the frontmost, preferring one that a tap reaches.
  std::optional<Shown> Find(std::string_view what) const;
  Shown Get(std::string_view what) const;
  bool IsShown(std::string_view what) const { return Find(what).has_value(); }
  /// Its text, or the first below it.
  std::string Text(std::string_view what) const;
  Driver& Shot(const std::filesystem::path& file);

  /// Builds a template over whatever the scene shows, as the screen that opens it would, and lets
  /// its entrance play. Throws `BadValue` for a template that the game does not have.
  Node& Open(std::string_view templatePath);
  /// Shows the game in that language from now on, as the settings' language buttons do. Throws
  /// `BadValue` for a language that the game does not have.
  Driver& ChooseLanguage(std::string_view name);

  App app;
  /// The line to the shared server, when there is one.
  std::unique_ptr<Relay> relay;
  /// When set, it is handed each frame to run, so that it can time or watch it.
  std::function<void(const Action& frame)> aroundFrame;

 private:
  void KeepTheDiskInStep();

  int firstScene;
  bool repeatable;
  std::deque<uint64_t> unsavedFrames;  ///< The save's marks after each of the latest frames.
  int framesUntilNextTry = 0;          ///< Of a disk that failed to write.
};

/// "1280x720". Throws `BadValue`.
Vec2 ParseWindowSize(std::string_view text);

}  // namespace tools
