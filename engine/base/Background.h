#pragma once

#include <functional>
#include <string>

/// Work that would stall a frame. Jobs run one after another on a thread of their own.
namespace engine::Background {

/// `job` must touch nothing of the game's. `done` then runs inside `Pump`, with the message of what
/// the job threw, or with an empty text. Jobs not begun when the run ends are dropped.
void Run(std::function<void()> job, std::function<void(const std::string& error)> done = {});

/// Delivers the completions that are due. `App` calls it every frame.
void Pump();
/// Whether a job is waiting or running.
bool IsBusy();
/// Blocks until every job has ended, so that the next `Pump` delivers them all.
void WaitWhileBusy();

}  // namespace engine::Background
