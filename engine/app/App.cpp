#include "engine/app/App.h"

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/base/Background.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/net/SocketIo.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

struct Loop {
  Time::Deadline nextFixedStep{Time::kFixedStep};
  bool quitRequested = false;
};

void RunFixedSteps() {
  for (auto& next = PerRun<Loop>().nextFixedStep; next.HasPassed();
       next.Postpone(Time::kFixedStep)) {
    Routines::Resume(Routines::Phase::FixedStep);
  }
}

/// Gives the seconds spent waiting for other threads.
float DeliverFinishedWork(App::Pace pace) {
  const bool waits = pace == App::Pace::Repeatable;
  const auto start = std::chrono::steady_clock::now();
  if (waits) Http::WaitWhileBusy();
  const auto delivering = std::chrono::steady_clock::now();
  Http::Pump();
  SocketIo::Pump();
  const auto delivered = std::chrono::steady_clock::now();
  if (waits) Background::WaitWhileBusy();
  const auto waited = std::chrono::steady_clock::now();
  Background::Pump();
  return std::chrono::duration<float>{(delivering - start) + (waited - delivered)}.count();
}

}  // namespace

App::App(const Options& options) {
#ifdef __GLIBC__
  // The C library gives each thread that allocates at the same time as another a heap of its own,
  // up to eight a core, and hands back little of one whose top is free. The threads that decode
  // pages leave tens of mebibytes of freed pixels in theirs, a third of the process in a level.
  // One heap for the thread that draws and one shared by all the others keep that in use instead.
  mallopt(M_ARENA_MAX, 2);
#endif
  Problems::Clear();
  PerRun<Loop>();
  Random::Stream() = RandomStream{options.seed};
  Screen::Resize(options.screenSize);
}

App::~App() {
  Lifecycle::Get().NotifyQuit();
  Lifecycle::Get().Unload(true);
  Prefs::Flush();
  EndRun();
}

void App::Frame(float realSeconds, Pace pace) {
  Lifecycle& lifecycle = Lifecycle::Get();
  Time::Advance(realSeconds);
  WallClock::Advance(realSeconds);
  Audio::Advance(realSeconds);
  Scenes::AdvanceLoad();
  lifecycle.RunStarts();

  secondsWaited = DeliverFinishedWork(pace);
  Input::Deliver();
  RunFixedSteps();
  Timers::RunDue();
  lifecycle.RunUpdates();
  Tweens::Advance();
  Routines::Resume(Routines::Phase::Frame);

  lifecycle.RunStarts();
  lifecycle.RunLateUpdates();
  Routines::Resume(Routines::Phase::EndOfFrame);
  lifecycle.DestroyDoomed();

  Prefs::CommitFrame();
}

void App::Wait(float seconds) {
  for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
}

const DrawList& App::Draw() {
  DrawList& list = PerRun<DrawList>();
  list.Record();
  return list;
}

void App::SetPaused(bool wanted) {
  if (std::exchange(paused, wanted) == wanted) return;
  if (paused) Input::CancelAll();
  Lifecycle::Get().NotifyPause(paused);
  // A game in the background may be killed without another frame, and must fall silent now.
  Audio::Advance(0);
  Prefs::CommitFrame();
}

void App::RequestQuit() { PerRun<Loop>().quitRequested = true; }
bool App::IsQuitRequested() { return PerRun<Loop>().quitRequested; }

}  // namespace engine
