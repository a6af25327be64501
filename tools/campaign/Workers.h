#pragma once

#include <functional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace tools {

/// Which part of the campaign a command covers, and how much of the machine it may take.
struct Scope {
  std::vector<int> restaurants{1, 2, 3, 4, 5, 6, 7};
  unsigned workers = std::max(1u, std::thread::hardware_concurrency());
};

/// Runs jobs 0 to `count - 1` and shows their progress. A process holds one game at a time, so the
/// workers are forks; call it while no game is running. Throws if a job throws or crashes.
std::vector<engine::Json> RunInWorkers(std::string_view title, size_t count, unsigned workers,
                                       const std::function<engine::Json(size_t)>& job);

/// The results of `work` for each of the inputs, in their order. They must convert to JSON.
template <class Input, class Work>
auto MapInWorkers(std::string_view title, const std::vector<Input>& inputs, unsigned workers,
                  const Work& work) {
  using Result = std::invoke_result_t<Work, const Input&>;
  const auto job = [&](size_t index) { return engine::ToJson(work(inputs[index])); };
  return engine::FromJson<std::vector<Result>>(RunInWorkers(title, inputs.size(), workers, job));
}

}  // namespace tools
