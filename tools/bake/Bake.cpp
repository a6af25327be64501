/*
 * Brings a build folder up to date: each source folder is read and planned into jobs, which run in
 * parallel and pass their files to one Ledger under a key of what they were made from. The order
 * of the later steps matters, as WriteBundles zips files that the jobs have staged and WriteHost
 * reads finished tables and bundles from the build folder. A job that fails leaves its message in
 * its Outcome, and the others go on.
 */
#include "tools/bake/Bake.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <map>
#include <set>

#include "engine/base/Digest.h"
#include "engine/storage/Zip.h"
#include "tools/bake/Bundles.h"
#include "tools/bake/Drawings.h"
#include "tools/bake/Host.h"
#include "tools/bake/Job.h"
#include "tools/bake/Ledger.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Rasterise.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

/// What becomes of each folder of content/. A new kind of source needs a step and a row here.
constexpr std::pair<std::string_view, Step> kSteps[] = {
    {"art", PlanAtlases},      {"templates", PlanCopies}, {"scenes", PlanCopies},
    {"skeletons", PlanCopies}, {"particles", PlanCopies}, {"text", PlanTerms},
    {"tables", PlanCopies},    {"animators", PlanCopies}, {"sound", PlanSounds},
    {"towns", PlanCopies},
};

// Where the files of jobs outside bundles go.
constexpr std::string_view kLoose = "content/";
/// Where the files of bundles wait, so that changing one does not make the others again.
constexpr std::string_view kStaged = "bundled/";
constexpr std::string_view kOutputs[] = {kLoose, kStaged, "downloads/"};
constexpr std::string_view kHostOutputs[] = {"host/"};

// What one job left behind; WriteBundles also uses it to gather the keys and paths of a bundle's
// jobs. After a failure `paths` is empty.
struct Outcome {
  std::string key;
  std::vector<std::string> paths;
  std::string error;
};

// The paths keep the folder, as in "art/res2/food.svg", since planners and BundleOf read it. A
// folder that does not exist gives no files.
std::vector<File> ReadFolder(const fs::path& sources, const fs::path& folder) {
  std::vector<File> files;
  for (const std::string& path : FilesBelow(sources / folder)) {
    files.push_back({(folder / path).generic_string(), ReadBytes(sources / folder / path)});
  }
  return files;
}

Outcome Run(const Job& job, Ledger& ledger) {
  const std::string_view destination = BundleOf(job.name) ? kStaged : kLoose;
  // The destination is part of the key, so content that moves into or out of a bundle is made
  // again in its new place. Each source adds its path as well as its hash, so a rename counts as a
  // change.
  std::string recipe = std::string{kBakeVersion}.append(destination) + job.settings;
  for (const File* source : job.sources) recipe += source->path + engine::Md5(source->bytes);
  Outcome outcome{.key = engine::Md5(recipe)};
  try {
    outcome.paths = ledger.Ensure(job.name, outcome.key, [&] {
      std::vector<File> files = job.make();
      // Planners name files without knowing of bundles: "art/res2/food/0.page" becomes
      // "bundled/art/res2/food/0.page" here.
      for (File& file : files) file.path.insert(0, destination);
      return files;
    });
  } catch (const std::exception& error) {
    // Kept as text, so that one bad source does not end the bake and Bake can report all the
    // mistakes together.
    outcome.error = error.what();
  }
  return outcome;
}

std::string ZipOf(const fs::path& build, std::span<const std::string> staged) {
  engine::Zip::Entries entries;
  // Without the "bundled/" prefix an entry has the same path that it would have below content/.
  for (const auto& path : staged) entries[path.substr(kStaged.size())] = ReadBytes(build / path);
  return ZipBytes(entries);
}

void WriteBundles(std::span<const Job> jobs, std::span<const Outcome> outcomes,
                  const fs::path& build, Ledger& ledger) {
  std::map<std::string, Outcome> bundles;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const BundleRule* rule = BundleOf(jobs[i].name);
    // Loose jobs and failed ones add nothing. A bundle with no paths at all is not written.
    if (!rule || outcomes[i].paths.empty()) continue;
    Outcome& bundle = bundles[rule->Path()];
    // Keys are joined in the order of the jobs, not in the order they finished, so the same
    // sources give the same bundle key.
    bundle.key += outcomes[i].key;
    std::ranges::copy(outcomes[i].paths, std::back_inserter(bundle.paths));
  }
  for (const auto& [name, bundle] : bundles) {
    ledger.Ensure(name, engine::Md5(bundle.key), [&, &name = name, &paths = bundle.paths] {
      return std::vector<File>{{name, ZipOf(build, paths)}};
    });
  }
}

/// Desktops look for an application's icon at these sizes, and for an SVG where they can scale.
constexpr int kDesktopIconSides[] = {16, 24, 32, 48, 64, 128, 256, 512};

/// The window's icon as files laid out like a desktop's icon theme, for installing beside the
/// desktop entry.
void WriteDesktopIcon(const fs::path& sources, Ledger& ledger) {
  const auto read = [&](const char* path) { return File{path, ReadBytes(sources / path)}; };
  // Without an icon there is nothing to do, but with one the palette must exist too, or reading it
  // throws.
  if (!exists(sources / "art/app/icon.svg")) return;
  const File palette = read("art/palette.svg");
  const File icon = read("art/app/icon.svg");
  ledger.Ensure("desktop icons", engine::Md5(palette.bytes + icon.bytes), [&] {
    // A sheet gives at least one drawing, as one without symbols is drawn whole, so at(0) finds
    // the icon.
    const Drawing drawing = ReadDrawings(std::array{&palette}, std::array{&icon}).at(0);
    std::vector<File> files{{"icons/hicolor/scalable/apps/mellowbrook.svg", drawing.svg}};
    for (const int side : kDesktopIconSides) {
      files.push_back({fmt::format("icons/hicolor/{0}x{0}/apps/mellowbrook.png", side),
                       RasteriseSquarePng(drawing, side)});
    }
    return files;
  });
}

}  // namespace

BakeReport Bake(const fs::path& sources, const fs::path& build, const Cache& cache) {
  if (!fs::is_directory(sources)) throw std::runtime_error{"no folder " + sources.string()};
  // Jobs point into these files. A list leaves its earlier vectors where they are as more are
  // added, and it must live until the jobs have run.
  std::list<std::vector<File>> folders;
  std::vector<Job> jobs;
  for (const auto& [folder, plan] : kSteps) {
    std::ranges::move(plan(folders.emplace_back(ReadFolder(sources, folder)), cache),
                      std::back_inserter(jobs));
  }

  Ledger ledger{build};
  // One slot for each job, made beforehand, so that threads write side by side without a lock.
  std::vector<Outcome> outcomes(jobs.size());
  InParallel(jobs.size(), [&](size_t i) { outcomes[i] = Run(jobs[i], ledger); });
  WriteBundles(jobs, outcomes, build, ledger);
  WriteDesktopIcon(sources, ledger);
  ledger.Close(kOutputs);
  // Only now are the tables and bundles of deleted sources gone.
  WriteHost(sources, build, ledger);
  ledger.Close(kHostOutputs);

  std::set<std::string> errors;  // A mistake in a shared file fails many jobs alike.
  for (const Outcome& outcome : outcomes) {
    if (!outcome.error.empty()) errors.insert(outcome.error);
  }
  return {std::move(ledger.remade), {errors.begin(), errors.end()}};
}

}  // namespace tools
