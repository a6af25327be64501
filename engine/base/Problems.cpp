/*
 * Keeps each different problem text once, in order of arrival, and logs it when it is kept.
 */
#include "engine/base/Problems.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::Problems {
namespace {

constexpr size_t kMostKept = 1000;
std::vector<std::string> problems;

}  // namespace

void Record(std::string text) {
  // Once 1000 are kept, new texts are neither kept nor logged.
  if (problems.size() >= kMostKept || std::ranges::count(problems, text) > 0) return;
  Log::Error("Problem: {}", text);
  problems.push_back(std::move(text));
}

const std::vector<std::string>& All() { return problems; }

void Clear() { problems.clear(); }

}  // namespace engine::Problems
