/*
 * Gives tutorials their turn on the one overlay and walks the player through their cues. A queued
 * run waits until none is playing, asks IsDue again, takes the overlay and its flags, and lets
 * Play call Show for its steps. Every ending goes through End, which hands the overlay back if the
 * run held it; Abandon also records the name, so that Start refuses it from then on. The runners
 * are found among the components of the overlay's node, so there is no separate list to keep in
 * step.
 */
#include "game/tutorials/TutorialRunner.h"

#include <set>

#include "engine/base/Enum.h"
#include "game/core/setting/Navigation.h"

namespace game {
namespace {

/// How long the game gets to bring up a screen. The player gets for ever.
constexpr float kPatienceSeconds = 6;

auto& givenUp = RunValue<std::set<std::string>>();

TutorialManage& Overlay() { return *TutorialManage::Instance; }

std::vector<const TutorialRunner*> Runners() {
  std::vector<const TutorialRunner*> runners;
  if (!TutorialManage::Instance) return runners;
  for (const auto& component : Overlay().GetNode().Components()) {
    if (auto* runner = dynamic_cast<TutorialRunner*>(component.get())) runners.push_back(runner);
  }
  return runners;
}

// NONE counts as showing, so a cue without a target or a second target does not wait.
bool IsShowing(PosTarget target) { return target == PosTarget::NONE || TargetArea(target); }

}  // namespace

bool TutorialRunner::IsAnyPlaying() {
  return std::ranges::any_of(Runners(), [](auto* run) { return run->state == State::Playing; });
}

std::string TutorialRunner::Playing() {
  for (const TutorialRunner* run : Runners()) {
    if (run->state == State::Playing) return run->name;
  }
  return {};
}

bool TutorialRunner::HasGivenUp(const std::string& name) { return givenUp.contains(name); }

bool TutorialRunner::IsUnderWay(const std::string& name) {
  return std::ranges::any_of(
      Runners(), [&](auto* run) { return run->name == name && run->state != State::Over; });
}

void TutorialRunner::Queue(std::string tutorial) {
  name = std::move(tutorial);
  // Start calls Prepare before this, because Run asks IsDue, which reads what Prepare stored.
  script = StartRoutine(Run());
}

Routine TutorialRunner::Run() {
  co_await Until([] { return !IsAnyPlaying(); });
  // The run before may have completed the same lesson. Nothing is awaited between the check and
  // Playing, so two waiting runs cannot both take the overlay.
  if (IsDue()) {
    state = State::Playing;
    Overlay().OnClear();
    Overlay().SetBlockInput(true);
    TutorialManage::isTutorial = true;
    TutorialManage::pauseTimeWaitCus = GameSetting::STATUSGAME == STATUSGAME::SceneGamePlay;
    co_await Play();
  }
  End();
}

/// A script that has thrown must not leave the screen blocked.
void TutorialRunner::Update() {
  // A run that ends normally is Over before its script stops, so a stopped script in another state
  // has failed.
  if (state != State::Over && !script.IsRunning()) Abandon();
}

void TutorialRunner::End() {
  // A run that never played does not hold the overlay and must not release it.
  if (std::exchange(state, State::Over) == State::Playing) Overlay().Release();
  Remove();
}

void TutorialRunner::Abandon() {
  givenUp.insert(name);
  End();
}

Routine TutorialRunner::GiveUp(std::string reason) {
  Log::Error("{} gave up: {}", name, reason);
  Abandon();
  co_await Until([] { return false; });  // The script goes with this component.
}

// `what` is a view that is read after the wait, so the caller's text has to live that long.
Routine TutorialRunner::Expect(std::string_view what, bool (*hasCome)()) {
  const Time::Deadline limit{kPatienceSeconds, true};
  co_await Until([&] { return hasCome() || limit.HasPassed(); });
  // Asks again instead of looking at the clock, so that something arriving just at the limit still
  // counts.
  if (!hasCome()) co_await GiveUp(fmt::format("{} did not come", what));
}

Routine TutorialRunner::Await(PosTarget target) {
  const Time::Deadline limit{kPatienceSeconds, true};
  co_await Until([&] { return IsShowing(target) || limit.HasPassed(); });
  if (!IsShowing(target)) co_await GiveUp(fmt::format("{} is not showing", EnumName(target)));
}

Routine TutorialRunner::Show(Cue cue) {
  // A target that goes away under the marker is waited for afresh.
  for (isTapped = false; !isTapped;) {
    co_await Await(cue.target);
    co_await Await(cue.secondTarget);
    Arrange(cue);
    if (cue.exit == Cue::Exit::None) co_return;
    // The first target alone is watched here. If it goes away before a tap, the loop waits for it
    // again and gives up if it stays away past the limit.
    co_await Until([&] { return isTapped || !IsShowing(cue.target); });
    Overlay().OnClear();
    // Taps stay blocked between cues, with no callback, until the next cue or the end of the run.
    Overlay().SetBlockInput(true);
  }
}

void TutorialRunner::Arrange(const Cue& cue) {
  using enum UIFocusTypeCT;
  TutorialManage& overlay = Overlay();
  overlay.OnClear();
  if (cue.focus == Circle || cue.focus == TwoCircle) overlay.SetCircle1(cue.scale, cue.target);
  if (cue.focus == TwoCircle) overlay.SetCircle2(cue.secondScale, cue.secondTarget);
  if (cue.focus == Button) overlay.SetButton(cue.scale, cue.target);
  if (cue.focus == timeWait || cue.focus == Bubble) overlay.SetTimeWait(cue.scale, cue.target);
  if (cue.hasHand) overlay.SetHand(cue.target);
  if (speech) overlay.SetConversation(speech->position, speech->words, speech->dir);
  overlay.SetSpokenOf(cue.spokenOf);

  // An empty action means that a tap there does nothing. Hole fills the first call below, Anywhere
  // the second, Either both and None neither; wasHoleTapped then tells the script which one it
  // was.
  const auto onTap = [&](Cue::Exit exit) -> Action {
    if (cue.exit != exit && cue.exit != Cue::Exit::Either) return {};
    return Weak([this, exit] {
      isTapped = true;
      wasHoleTapped = exit == Cue::Exit::Hole;
    });
  };
  overlay.SetTarget(cue.focus, onTap(Cue::Exit::Hole));
  overlay.SetBlockInput(true, onTap(Cue::Exit::Anywhere));
}

}  // namespace game
