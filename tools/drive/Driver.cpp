#include "tools/drive/Driver.h"

#include <charconv>
#include <ranges>

#include "engine/assets/Resources.h"
#include "engine/base/Background.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/net/Http.h"
#include "engine/render/Rasteriser.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/text/Localisation.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/settings/SettingLanguage.h"
#include "platform/BootClock.h"

namespace tools {
namespace {

/// "Setting" also means "Setting(Clone)".
bool HasName(const Node& node, std::string_view name) {
  return node.name.starts_with(name) &&
         (node.name.size() == name.size() || node.name.compare(name.size(), 7, "(Clone)") == 0);
}

bool PathEndsWith(const Node* node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (!node || !HasName(*node, path.substr(slash + 1))) return false;
  if (slash == std::string_view::npos) return true;
  // Steps may be left out, so that a test need not know how the kit nests its parts.
  while ((node = node->Parent())) {
    if (PathEndsWith(node, path.substr(0, slash))) return true;
  }
  return false;
}

bool Matches(const Node& node, std::string_view what) {
  return PathEndsWith(&node, what) || std::ranges::any_of(node.Components(), [&](auto& part) {
           return part->TypeName() == what;
         });
}

/// Whether `front` is drawn after `back`, over it where they meet.
bool IsDrawnOver(const Node& front, const Node& back) {
  SceneWalk walk;
  for (const SceneWalk::Entry& entry : walk.Run(SceneWalk::Filter::All)) {
    if (entry.node == &back) return true;
    if (entry.node == &front) return false;
  }
  return false;
}

bool CatchesTaps(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    return target && target->IsLive();
  });
}

/// Where a node shows, in window pixels: its box, or for a skeleton, which has none, what it
/// draws now. A guest is a skeleton on a bare node, and a check of what covers her needs her body.
Rect ScreenBox(const SceneWalk::Entry& entry) {
  const Rect box = entry.node->LocalRect();
  Skeleton* skeleton = box.IsEmpty() ? entry.node->Get<Skeleton>() : nullptr;
  return entry.toScreen.Bounds(skeleton ? skeleton->Bounds() : box);
}

}  // namespace

Inspection Shown::Inspect() const {
  Inspection inspection;
  for (const auto& component : node->Components()) {
    if (component->IsLive()) component->Inspect(inspection);
  }
  return inspection;
}

bool Shown::IsTappable() const {
  const auto responds = [](const auto& component) {
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    return target && target->IsLive() && target->IsTappable();
  };
  return std::ranges::any_of(node->Components(), responds) && node == Input::NodeAt(rect.Centre());
}

bool Shown::IsPressedAt(Vec2 spot) const {
  if (!Screen::Viewport().Contains(spot)) return false;
  const Node* hit = Input::NodeAt(spot);
  if (hit && hit->IsInside(*node)) return true;
  if (hit && IsDrawnOver(*hit, *node)) return false;
  // What catches no taps itself, such as a button's label, is met by the finger all the same,
  // which goes through to what lies behind it. A control is not: it is cut off there, or takes
  // no tap now.
  return !CatchesTaps(*node);
}

std::optional<Vec2> Shown::Spot() const {
  const Vec2 middle = rect.Centre();
  if (IsPressedAt(middle)) return middle;
  // A button half under a column, or half scrolled out of its list, is pressed where it shows.
  constexpr int kSteps = 8;
  std::vector<Vec2> spots;
  for (int i = 1; i < kSteps; ++i) {
    for (int j = 1; j < kSteps; ++j)
      spots.push_back(rect.At({i / float(kSteps), j / float(kSteps)}));
  }
  std::ranges::sort(spots, {}, [&](Vec2 spot) { return glm::distance(spot, middle); });
  const auto pressed = std::ranges::find_if(spots, [&](Vec2 spot) { return IsPressedAt(spot); });
  if (pressed == spots.end()) return std::nullopt;
  return *pressed;
}

std::optional<std::string> Shown::Unreached() const {
  if (Spot()) return std::nullopt;
  const Vec2 middle = rect.Centre();
  if (!Screen::Viewport().Contains(middle)) return "off the screen";
  const Node* hit = Input::NodeAt(middle);
  if (hit && IsDrawnOver(*hit, *node)) return fmt::format("covered by {}", hit->Path());
  return hit ? fmt::format("cut off at its middle, where {} takes the tap", hit->Path())
             : std::string{"taking no taps"};
}

namespace {

std::optional<platform::BootClock::Reading> ParseBoot(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const size_t at = text.rfind('@');
  double seconds = -1;
  if (at != std::string_view::npos) {
    const std::string_view number = text.substr(at + 1);
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), seconds);
    if (error != std::errc{} || end != number.data() + number.size()) seconds = -1;
  }
  if (at == 0 || seconds < 0) {
    throw BadValue{std::string{text}, "a device's clock such as ID@SECONDS"};
  }
  return platform::BootClock::Reading{std::string{text.substr(0, at)},
                                      TimeSpan::FromSeconds(seconds)};
}

}  // namespace

std::string Driver::BootText() {
  const auto reading = platform::BootClock::Now();
  if (!reading) return {};
  return fmt::format("{}@{}", reading->boot,
                     static_cast<double>(reading->sinceBoot.ticks) / TimeSpan::kSecond);
}

Driver::Driver(const Options& options)
    : app{{.seed = options.seed, .screenSize = options.size}},
      firstScene{options.scene},
      repeatable{options.repeatable} {
  const auto now = DateTime::Parse(options.now);
  if (!now) throw BadValue{options.now, "a time such as 2030/01/10 12:00:00"};
  WallClock::Simulate(*now);
  // The device's own clock runs with the frames and stands still for `skip`, which is the player
  // setting the wall clock.
  platform::BootClock::Simulate(ParseBoot(options.boot));
  // A run must not depend on the machine.
  Settings::Override("SystemLanguage", "English");
  Settings::Override("DeviceId", options.device);
  Settings::Override("DeviceName", "drive");
  if (!options.server.empty()) {
    relay = std::make_unique<Relay>(options.server);
    // The channel and the social network follow, so the relay carries all of it.
    Settings::Override("ApiUrl", relay->Url());
    Settings::Override("ApiBehindRelay", options.server);  // The same server in every run.
  }
  options.launch.Open();
  Http::SetOnline(!options.offline);
}

void Driver::StartAt(int scene) {
  if (Time::Frame() > 0) throw std::runtime_error{"the game has already started"};
  firstScene = scene;
}

void Driver::Frame() {
  platform::BootClock::Advance(kFrameSeconds);
  if (app.IsPaused()) return WallClock::Advance(kFrameSeconds);
  if (firstScene != kNoScene) Scenes::Load(std::exchange(firstScene, kNoScene));
  // The frame would wait for these itself, but the waiting is no part of a frame that is timed.
  // Loading and saving are waited for all the same: they are no part of what is played out.
  if (repeatable) Http::WaitWhileBusy();
  Background::WaitWhileBusy();
  KeepTheDiskInStep();
  const auto pace = repeatable ? App::Pace::Repeatable : App::Pace::Free;
  const auto frame = [this, pace] { app.Frame(kFrameSeconds, pace); };
  aroundFrame ? aroundFrame(frame) : frame();
  unsavedFrames.push_back(Prefs::MarkChanges());
}

// The simulated clock runs far ahead of the disk, which on a device keeps up with the clock. Left
// to run, a kill would lose minutes of play, and what it loses would depend on how busy the
// machine is; a device's disk is allowed the last half second of play, and so is the drive's. A
// disk that fails to write is tried again every two seconds, as a device's writer does, but in the
// drive's own time: the drive never waits on the machine's clock, so a run with a full disk goes
// as fast, and repeats as exactly, as one without.
void Driver::KeepTheDiskInStep() {
  constexpr size_t kFramesAhead = 30;
  constexpr int kFramesBetweenTries = 120;
  if (unsavedFrames.size() < kFramesAhead) return;
  const uint64_t due = unsavedFrames.front();
  unsavedFrames.pop_front();
  if (framesUntilNextTry > 0) {
    --framesUntilNextTry;
    return;
  }
  if (!Prefs::TrySaving(due)) framesUntilNextTry = kFramesBetweenTries;
}

Driver& Driver::Wait(float seconds) {
  WaitFor([] { return false; }, seconds);
  return *this;
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
  for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

Driver& Driver::Until(std::string_view what, float seconds) {
  if (WaitFor([&] { return IsShown(what); }, seconds)) return *this;
  throw std::runtime_error{fmt::format("{} did not show within {} seconds", what, seconds)};
}

Driver& Driver::Tap(std::string_view what) {
  const Shown shown = Get(what);
  // A check that follows would pass on a tap that went to whatever stood in front.
  const std::optional<Vec2> spot = shown.Spot();
  if (!spot) throw std::runtime_error{fmt::format("{} is {}", what, *shown.Unreached())};
  return Tap(*spot);
}

Driver& Driver::Tap(Vec2 pixels) { return Drag(pixels, pixels, 0); }

Driver& Driver::TapTwice(std::string_view what) {
  const Shown shown = Get(what);
  const Vec2 spot = shown.Spot().value_or(shown.rect.Centre());
  return Tap(what).Tap(spot);
}

Driver& Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::Press(Input::kMouse, from);
  Frame();
  const long steps = std::lround(seconds / kFrameSeconds);
  for (long step = 1; step < steps; ++step) {
    Input::Move(Input::kMouse, Lerp(from, to, static_cast<float>(step) / steps));
    Frame();
  }
  Input::Release(Input::kMouse, to);
  Frame();
  return *this;
}

Driver& Driver::Hold(Vec2 pixels, float seconds) {
  Input::Press(Input::kMouse, pixels);
  Wait(seconds);
  Input::Release(Input::kMouse, pixels);
  Frame();
  return *this;
}

Driver& Driver::Type(std::string_view text) {
  Input::Type(text);
  Frame();
  return *this;
}

Driver& Driver::PressKey(std::string_view name) {
  using enum engine::Key;
  static constexpr std::pair<std::string_view, engine::Key> kKeys[] = {
      {"Return", Enter}, {"BackSpace", Backspace}, {"Delete", Delete}, {"Escape", Escape},
      {"Left", Left},    {"Right", Right},         {"Home", Home},     {"End", End}};
  const auto key = std::ranges::find(kKeys, name, &std::pair<std::string_view, engine::Key>::first);
  if (key == std::end(kKeys)) throw BadValue{name, "a key such as Return or BackSpace"};
  Input::PressKey(key->second);
  Frame();
  return *this;
}

Driver& Driver::LetTimePass(double seconds) {
  WallClock::Advance(seconds);
  platform::BootClock::Advance(seconds);
  return *this;
}

Driver& Driver::SetBackground(bool inBackground) {
  app.SetPaused(inBackground);
  return *this;
}

std::vector<Shown> Driver::Tree() const {
  std::vector<Shown> tree;
  SceneWalk walk;
  for (const SceneWalk::Entry& entry : walk.Run(SceneWalk::Filter::All)) {
    if (entry.opacity > 0) tree.push_back({entry.node, ScreenBox(entry)});
  }
  return tree;
}

std::optional<Shown> Driver::Find(std::string_view what) const {
  std::vector<Shown> matches = Tree();
  std::erase_if(matches, [&](const Shown& shown) { return !Matches(*shown.node, what); });
  if (matches.empty()) return std::nullopt;
  for (const Shown& shown : matches | std::views::reverse) {
    if (matches.size() > 1 && !shown.Unreached()) return shown;
  }
  return matches.back();
}

Shown Driver::Get(std::string_view what) const {
  if (const auto found = Find(what)) return *found;
  throw std::runtime_error{fmt::format("{} is not shown", what)};
}

std::string Driver::Text(std::string_view what) const {
  std::string text;
  Get(what).node->Visit(
      [&](Node& node) {
        if (text.empty()) text = Shown{node}.Inspect().text;
      },
      false);
  return text;
}

Driver& Driver::Shot(const std::filesystem::path& file) {
  // The drive draws nothing between shots, and a screen under a popup holds what moved where the
  // last picture had it until a frame finds it at rest: a bar that slid back under the popup
  // would still be away in the shot while its changing timer showed at home. A window draws
  // every frame, so one frame drawn first shows what a player sees.
  Rasterise(app.Draw());
  SavePng(Rasterise(app.Draw()), file);
  return *this;
}

Node& Driver::Open(std::string_view templatePath) {
  if (!Resources::Exists(fmt::format("templates/{}.xml", templatePath))) {
    throw BadValue{templatePath, "a template"};
  }
  const Ref<Node> opened = Instantiate(templatePath, Scenes::Find("Popups"));
  Wait(1);
  return *opened;
}

Driver& Driver::ChooseLanguage(std::string_view name) {
  if (!Localisation::HasLanguage(name)) throw BadValue{name, "a language"};
  game::SettingLanguage::Choose(std::string{name});
  return Wait(kFrameSeconds);
}

Vec2 ParseWindowSize(std::string_view text) {
  constexpr float kLargest = 8192;
  Vec2 size{0};
  Parse(ReplaceAll(std::string{text}, "x", " "), size);
  if (size != glm::clamp(size, 1.0f, kLargest)) throw BadValue{text, "a size such as 1280x720"};
  return size;
}

}  // namespace tools
