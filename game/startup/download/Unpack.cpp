/*
 * Installs a fetched archive in two stages, with `aside` as the workplace between them. Unpack
 * reads and checks the file; for tables it also swaps the folder, while bundles stay in `aside`
 * until PutInPlace has opened and checked them. In both cases the checks come before the first
 * rename, so a rejected archive leaves the installed content untouched.
 */
#include "game/startup/download/Unpack.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/Bundle.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"
#include "game/core/setting/BundleCheck.h"
#include "game/data/tables/TableFile.h"

namespace game {
namespace {

using namespace engine;
namespace fs = std::filesystem;

void UnpackBundles(const Archive& archive, const fs::path& fetched, const fs::path& aside) {
  // The path must equal a listed name exactly, so a listed bundle inside a subfolder does not
  // pass.
  const auto isBundle = [&](std::string_view path) {
    return std::ranges::count(archive.bundles, path) > 0;
  };
  Zip::Extract(fetched, aside, {.mostBytes = archive.mostBytes, .allows = isBundle});
  // A bundle is a zip file too, so reading it proves that it is there and whole.
  for (const std::string& bundle : archive.bundles) Zip::Read(aside / bundle);
}

void UnpackTables(const Archive& archive, const fs::path& fetched, const fs::path& folder,
                  const fs::path& aside) {
  // Only direct children pass: with the folder "tables", "tables/a.json" does, but
  // "tables/x/a.json" has the parent "tables/x" and does not.
  const auto isTable = [&](const fs::path& path) {
    return path.parent_path() == archive.tableFolder && path.extension() == ".json";
  };
  const Zip::Entries tables =
      Zip::Read(fetched, {.mostBytes = archive.mostBytes, .allows = isTable});
  if (tables.empty()) throw Zip::Error{"The archive holds no tables"};
  // All sizes are checked before the first write, so one table that is too long rejects the whole
  // archive.
  for (const auto& [path, bytes] : tables) {
    if (bytes.size() > ConnectDB::kMostTableBytes) throw Zip::Error{path + " is too long"};
  }

  // Not worth a hundred waits for the disk: the shipped table stands in for one that gets torn.
  create_directory(aside / archive.tableFolder);
  for (const auto& [path, bytes] : tables) {
    std::ofstream file{aside / path, std::ios::binary};
    // Flushing here brings a full disk to light as a failed stream. Left to the destructor, the
    // error would go unnoticed.
    if (!(file << bytes << std::flush)) throw Zip::Error{"Cannot write " + path};
  }
  const fs::path installed = folder / archive.tableFolder;
  // A folder cannot be renamed onto one that holds files, so the installed one has to move out
  // first.
  if (exists(installed)) rename(installed, aside / "old");
  rename(aside / archive.tableFolder, installed);
}

}  // namespace

void Unpack(const Archive& archive, const fs::path& fetched, const fs::path& folder,
            const fs::path& aside) {
  if (archive.tableFolder.empty()) {
    UnpackBundles(archive, fetched, aside);
  } else {
    UnpackTables(archive, fetched, folder, aside);
  }
}

void PutInPlace(const Archive& archive, const fs::path& folder, const fs::path& aside) {
  {
    // All at once, since what one bundle holds may use what another of the archive brings.
    std::vector<std::unique_ptr<Bundle>> open;
    for (const std::string& bundle : archive.bundles) {
      open.push_back(Bundle::Open(aside / bundle));
      if (!open.back()) throw Zip::Error{bundle + " does not open"};
    }
    for (size_t i = 0; i < open.size(); ++i) {
      try {
        // Bundles were opened in list order, so index i names the right one in the error.
        CheckBundle(*open[i], archive.bundles[i]);
      } catch (const std::exception& fault) {
        throw Zip::Error{archive.bundles[i] + ": " + fault.what()};
      }
    }
  }
  // Reached only once every bundle has passed. The block above has ended, so none of them is still
  // held open while its file moves.
  for (const std::string& bundle : archive.bundles) {
    rename(aside / bundle, folder / bundle);
    MarkBundleChecked(folder / bundle);
    // Usually there is no such file, which remove() does not treat as an error.
    remove(folder / (bundle + std::string{kRefusedEnding}));
  }
}

}  // namespace game
