/*
 * Vets a downloaded bundle by loading its contents before the game relies on them. Other areas
 * register their needs and folder checks through file-scope objects, and `CheckBundle` applies
 * both to the paths that the bundle holds. `OpenDownloadedBundle` runs that check, remembers a
 * pass by the file's stamp, and moves a failing file out of the way.
 */
#include "game/core/setting/BundleCheck.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/assets/Atlas.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/core/Engine.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemplates = "templates/";
constexpr std::string_view kSkeletons = "skeletons/";

/// Without the extension and the first folder: "res5/Restaurant5".
std::string NameIn(std::string_view path, std::string_view folder) {
  return fs::path{path.substr(folder.size())}.replace_extension();
}

struct FolderCheck {
  std::string folder;  ///< With its "/".
  std::function<void(const std::string&)> check;
};

/// Filled before `main` by the areas' `BundleFolderCheck`s, and never changed after.
std::vector<FolderCheck>& FolderChecks() {
  // Built on first use, so an area's file-scope object can register here whatever the order in
  // which the files are initialised.
  static std::vector<FolderCheck> checks;
  return checks;
}

struct Need {
  std::string bundle;
  std::string path;
};

/// Filled before `main` by the areas' `BundleNeeds`, and never changed after.
std::vector<Need>& Needs() {
  static std::vector<Need> needs;
  return needs;
}

Atlas::PageReader ReadMounted(const std::string& path) {
  return [path] { return Resources::Read(path).value_or(""); };
}

// The atlas test comes first, because it also claims files that are not XML. Other files without
// ".xml", and XML in a folder that nobody registered, pass unread.
void CheckFile(const std::string& path) {
  if (const auto folder = Atlas::FolderOf(path)) {
    Atlas::CheckPages(*folder, Resources::ReadXml(path), ReadMounted);
    const Atlas atlas{*folder, Resources::ReadXml(path), ReadMounted};
  } else if (!path.ends_with(".xml")) {
    return;
  } else if (path.starts_with(kSkeletons)) {
    SkeletonDataPtr skeleton;
    Parse(NameIn(path, kSkeletons), skeleton);
  } else if (path.starts_with(kTemplates)) {
    InstantiateInactive(NameIn(path, kTemplates)).Destroy();
  } else {
    for (const auto& [folder, check] : FolderChecks()) {
      // There is no break here: several checks may be registered for one folder, and each of them
      // runs.
      if (path.starts_with(folder)) check(NameIn(path, folder));
    }
  }
}

/// What was checked, by its path, size and time of writing.
using Stamp = std::tuple<std::string, uintmax_t, fs::file_time_type>;

// Null if the file cannot be examined, as when it is missing. A replaced file normally differs in
// size or time, so an earlier pass does not cover it.
std::optional<Stamp> StampOf(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  const fs::file_time_type written = fs::last_write_time(file, error);
  if (error) return std::nullopt;
  return Stamp{file.string(), size, written};
}

std::set<Stamp>& Checked() { return PerRun<std::set<Stamp>>(); }

void SetAside(const fs::path& file) {
  std::error_code error;
  // "map2" becomes "map2.refused". If the renaming fails, the file is deleted instead, so that it
  // does not stay under its usual name.
  fs::rename(file, fs::path{file} += kRefusedEnding, error);
  if (error) fs::remove(file, error);
}

}  // namespace

BundleFolderCheck::BundleFolderCheck(std::string_view folder,
                                     std::function<void(const std::string& name)> check) {
  FolderChecks().push_back({fmt::format("{}/", folder), std::move(check)});
}

BundleNeeds::BundleNeeds(std::string_view bundle, std::string path) {
  Needs().push_back({std::string{bundle}, std::move(path)});
}

std::vector<std::string> NeedsOf(std::string_view bundle) {
  std::vector<std::string> paths;
  for (const Need& need : Needs()) {
    if (need.bundle == bundle) paths.push_back(need.path);
  }
  return paths;
}

void CheckBundle(const Bundle& bundle, std::string_view name) {
  const std::vector<std::string> held = bundle.Paths();
  // The names are compared before anything is loaded, so an incomplete bundle fails early.
  for (const std::string& path : NeedsOf(name)) {
    if (std::ranges::find(held, path) == held.end()) {
      throw std::runtime_error{fmt::format("it lacks {}", path)};
    }
  }
  for (const std::string& path : held) {
    try {
      CheckFile(path);
    } catch (const std::exception& error) {
      throw std::runtime_error{fmt::format("{}: {}", path, error.what())};
    }
  }
}

std::unique_ptr<Bundle> OpenDownloadedBundle(const fs::path& file) {
  const auto stamp = StampOf(file);
  // A file that is not there is no fault: nothing is logged or set aside.
  if (!stamp) return nullptr;
  std::unique_ptr<Bundle> bundle = Bundle::Open(file);
  if (bundle && Checked().contains(*stamp)) return bundle;
  try {
    // Thrown only to reach the handler below, so that a file that does not open is treated like
    // one that fails its check.
    if (!bundle) throw std::runtime_error{"it does not open"};
    CheckBundle(*bundle, file.filename().string());
    Checked().insert(*stamp);
    return bundle;
  } catch (const std::exception& error) {
    Log::Error("The bundle {} is set aside, to be fetched again: {}", file.filename().string(),
               error.what());
    // Closed before the renaming, since some systems refuse to rename an open file.
    bundle.reset();
    SetAside(file);
    return nullptr;
  }
}

// The stamp includes the path and the time of writing, so call this once the file is complete and
// in its final place.
void MarkBundleChecked(const fs::path& file) {
  if (const auto stamp = StampOf(file)) Checked().insert(*stamp);
}

}  // namespace game
