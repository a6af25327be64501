#include "tools/drive/Reach.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "game/tutorials/TutorialRunner.h"
#include "tools/drive/bot/Pupil.h"

namespace tools {
namespace {

/// Long enough for the map to open the next thing after the last one closed.
constexpr float kQuietSeconds = 3;
constexpr float kStep = 0.5f;
/// Bars that come with popups, and are no popup themselves.
constexpr std::string_view kCompanions[] = {"MiniTopbar"};

std::string_view BareName(std::string_view name) {
  constexpr std::string_view kClone = "(Clone)";
  return name.ends_with(kClone) ? name.substr(0, name.size() - kClone.size()) : name;
}

/// The popups shown over the scene that do not hold `target`, from back to front.
std::vector<Ref<Node>> PopupsOver(const Node* target) {
  std::vector<Ref<Node>> over;
  Node* layer = Scenes::Find("Popups");
  if (!layer) return over;
  for (Node* popup : layer->Children()) {
    if (!popup->IsActive() || std::ranges::count(kCompanions, BareName(popup->name)) > 0) continue;
    bool holds = false;
    for (const Node* node = target; node && !holds; node = node->Parent()) holds = node == popup;
    if (!holds) over.push_back(popup);
  }
  return over;
}

/// Its button whose path ends so, if it shows.
std::optional<Shown> ButtonIn(const Driver& driver, const Node& popup, std::string_view close) {
  const std::string within = popup.Path() + "/";
  for (const Shown& shown : driver.Tree()) {
    const std::string path = shown.node->Path();
    if (path.starts_with(within) && path.ends_with("/" + std::string{close})) return shown;
  }
  return std::nullopt;
}

/// What the game laid over the popup, with its button that puts it away, if it shows.
std::optional<std::pair<std::string_view, Shown>> OpenedWithin(const Driver& driver,
                                                               const Node& popup) {
  for (const SelfOpening& inner : kOpenedWithin) {
    const Node* panel = popup.Find(inner.popup);
    if (!panel || !panel->IsActive()) continue;
    if (const auto close = ButtonIn(driver, *panel, inner.close)) return {{inner.popup, *close}};
  }
  return std::nullopt;
}

/// Closes one popup that the game opened by itself, as a player would, or says why it cannot.
std::optional<std::string> Close(Driver& driver, const Node& popup, const SelfOpening& known,
                                 std::vector<std::string>& passed) {
  if (known.close.empty()) return std::nullopt;  // It goes by itself.
  const auto remember = [&](std::string_view name) {
    if (passed.empty() || passed.back() != name) passed.emplace_back(name);
  };
  // What lies over it is put away first, as a finger meets it first.
  if (const auto inner = OpenedWithin(driver, popup); inner && inner->second.IsTappable()) {
    remember(inner->first);
    driver.Tap(inner->second.rect.Centre());
    return std::nullopt;
  }
  const std::optional<Shown> close = ButtonIn(driver, popup, known.close);
  if (!close) return fmt::format("{} shows no {}", known.popup, known.close);
  if (const auto why = close->Unreached())
    return fmt::format("{}'s {} is {}", known.popup, known.close, *why);
  // Still coming in, or waiting for something.
  if (!close->IsTappable())
    return fmt::format("{}'s {} does nothing yet", known.popup, known.close);
  remember(known.popup);
  driver.Tap(close->Spot().value_or(close->rect.Centre()));
  return std::nullopt;
}

}  // namespace

std::vector<std::string> Reach(Driver& driver, std::string_view what, float seconds) {
  std::vector<std::string> passed;
  std::string standing;  ///< An unknown popup, which fails the way once `what` shows below it.
  std::string blocked;   ///< Why the last step could not get on.
  for (float played = 0, quiet = 0; played < seconds; played += kStep) {
    if (IsBeingTaught()) {
      passed.push_back(fmt::format("tutorial {}", game::TutorialRunner::Playing()));
      FollowTutorials(driver);
      quiet = 0;
      continue;
    }
    const std::optional<Shown> target = driver.Find(what);
    standing.clear();
    blocked.clear();
    bool closing = false;
    // From the front: what the player sees first is what they close first.
    const std::vector<Ref<Node>> over = PopupsOver(target ? target->node.Get() : nullptr);
    for (auto popup = over.rbegin(); popup != over.rend() && !closing && standing.empty();
         ++popup) {
      const std::string_view name = BareName((*popup)->name);
      const auto known = std::ranges::find(kSelfOpening, name, &SelfOpening::popup);
      if (known == std::end(kSelfOpening)) {
        // Before `what` comes, it may be the screen that is being left.
        standing = name;
        break;
      }
      closing = true;
      if (const auto why = Close(driver, **popup, *known, passed)) blocked = *why;
    }
    if (target && !standing.empty()) {
      throw std::runtime_error{
          fmt::format("{} stands in the way of {}, and is none of what the game opens by itself",
                      standing, what)};
    }
    // Something that is no popup can stand over it too, such as a panel inside the screen that
    // holds it.
    const auto cover = target && !closing ? target->Unreached() : std::nullopt;
    if (cover) blocked = fmt::format("{} is {}", what, *cover);
    quiet = target && !closing && !cover ? quiet + kStep : 0;
    if (quiet >= kQuietSeconds) return passed;
    driver.Wait(kStep);
  }
  std::string message = fmt::format("{} has not come in {} seconds", what, seconds);
  if (!standing.empty()) message += fmt::format(": {} stands over the scene", standing);
  if (!blocked.empty()) message += fmt::format(": {}", blocked);
  throw std::runtime_error{message};
}

}  // namespace tools
