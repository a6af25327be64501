#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/Cache.h"
#include "tools/bake/Files.h"

namespace tools {

/// Raise it when the same sources would bake into different bytes.
inline constexpr char kBakeVersion[] = "1";

/// Files that are made together, and made again only when one of their sources changes.
struct Job {
  /// The source file or folder, such as "art/res2/food". It also decides the bundle.
  std::string name;
  std::vector<const File*> sources;
  /// Runs on any thread. Paths are relative to the baked content. Throws on a mistake.
  std::function<std::vector<File>()> make;
  /// Whatever else decides its bytes.
  std::string settings{};
};

/// Plans the work for the sources in one folder of content/, which outlive the jobs.
using Step = std::vector<Job> (*)(std::span<const File> sources, const Cache& cache);

/// One set of atlas pages for each folder of pictures.
std::vector<Job> PlanAtlases(std::span<const File> sources, const Cache& cache);
/// An Ogg file for each tune, effect and alias.
std::vector<Job> PlanSounds(std::span<const File> sources, const Cache& cache);
/// Copies the texts, and checks that no language has a term twice.
std::vector<Job> PlanTerms(std::span<const File> sources, const Cache& cache);
/// Checks the syntax of XML and JSON, and copies each file as it is.
std::vector<Job> PlanCopies(std::span<const File> sources, const Cache& cache);

}  // namespace tools
