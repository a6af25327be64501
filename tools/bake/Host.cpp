/*
 * Lays out what a download server offers: a policy as a PDF, archives of tables and bundles, and a
 * JSON file with a version for each archive. WriteHost reads tables and bundles back from the
 * build folder, so they must be finished and stale ones removed before it runs. A version is a
 * hash of an archive's contents, and the same hash tells the ledger whether to make the archive
 * again.
 */
#include "tools/bake/Host.h"

#include <fmt/format.h>

#include "engine/base/Digest.h"
#include "game/startup/download/HostLayout.h"
#include "tools/bake/Bundles.h"
#include "tools/bake/Pdf.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using namespace game::HostLayout;
using engine::Zip::Entries;

// The entries are held in memory unzipped, as they are hashed each time but zipped only when the
// ledger asks.
struct HostedArchive {
  std::string versionName;  ///< In the version file.
  std::string path;         ///< In the host's content folder.
  Entries entries;
};

std::string InContentFolder(std::string_view path) {
  return fmt::format("host{}{}", kContentFolder, path);
}

Entries Tables(const fs::path& build) {
  const fs::path folder = build / "content/tables";
  Entries entries;
  for (const std::string& table : FilesBelow(folder))
    entries["Database/" + table] = ReadBytes(folder / table);
  return entries;
}

/// A bundle that has no content yet is served empty.
Entries Bundles(const fs::path& build, std::initializer_list<std::string> names) {
  Entries entries;
  for (const std::string& name : names) {
    // "art/" stands for any bundled kind, since the second folder alone picks the rule. The name
    // must be in the table of bundles, as the result is not checked for null.
    const fs::path file = build / BundleOf("art/" + name)->Path();
    entries[name] = exists(file) ? ReadBytes(file) : ZipBytes({});
  }
  return entries;
}

std::vector<HostedArchive> Archives(const fs::path& build) {
  std::vector<HostedArchive> archives;
  archives.push_back({"db", std::string{kDatabase}, Tables(build)});
  // Bundles are zips already, so a hosted archive is a zip of zips. res5 goes out twice, here
  // beside map2 and below on its own.
  archives.push_back(
      {"bundlemap2", fmt::format("{}map2.zip", kMaps), Bundles(build, {"map2", "res5"})});
  archives.push_back({"bundleresort2", fmt::format("{}decorate2.zip", kDecorations),
                      Bundles(build, {"decorate2"})});
  for (const std::string name : {"res2", "res3", "res4", "res5", "res6", "res7"}) {
    archives.push_back(
        {"bundle" + name, fmt::format("{}{}.zip", kRestaurants, name), Bundles(build, {name})});
  }
  return archives;
}

// Hashes the contents and not the finished zip, so the version is known before anything is zipped.
// A renamed entry changes it too.
std::string VersionOf(const Entries& entries) {
  std::string digests;
  for (const auto& [path, bytes] : entries) digests += path + engine::Md5(bytes);
  return engine::Md5(digests);
}

// For outputs of a single file, whose path also serves as the name in the ledger.
void Ensure(Ledger& ledger, const std::string& path, const std::string& key,
            const std::function<std::string()>& make) {
  ledger.Ensure(path, key, [&] { return std::vector<File>{{path, make()}}; });
}

}  // namespace

void WriteHost(const fs::path& sources, const fs::path& build, Ledger& ledger) {
  const fs::path policy = sources / "host/privacy-policy.txt";
  if (!exists(policy)) return;  // Nothing is hosted without one.
  const std::string text = ReadBytes(policy);
  Ensure(ledger, fmt::format("host{}", kPrivacyPolicy), engine::Md5(text),
         [&] { return OnePagePdf(text); });

  std::vector<std::string> lines;
  for (const HostedArchive& archive : Archives(build)) {
    const std::string version = VersionOf(archive.entries);
    // The version is the key too, so an archive and the version stated for it change together.
    Ensure(ledger, InContentFolder(archive.path), version,
           [&] { return ZipBytes(archive.entries); });
    lines.push_back(fmt::format(R"(  "{}": "{}")", archive.versionName, version));
  }
  // Doubled braces print as single ones. Joining puts commas only between lines, as JSON allows
  // none after the last.
  const std::string json = fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
  Ensure(ledger, InContentFolder(kVersionFile), engine::Md5(json), [&] { return json; });
}

}  // namespace tools
