/*
 * Skips work whose results are still on disk. The constructor loads the last bake's entries into
 * `before`; `Ensure` reuses an entry or runs `make`, and either way records it in `now`, from
 * which `Close` decides what to delete and what to save. `before` stays as loaded, so `Ensure`
 * reads it without the lock, which guards `now` and `remade`. `Close` takes no lock, so it must
 * wait until every `Ensure` has returned.
 */
#include "tools/bake/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/Parse.h"

namespace tools {

namespace fs = std::filesystem;

/// One line for each entry: its name, its key and its paths, between tabs.
constexpr char kLedgerFile[] = "bake.ledger";

Ledger::Ledger(fs::path buildFolder) : build{std::move(buildFolder)} {
  if (!fs::exists(build / kLedgerFile)) return;
  const std::string text = ReadBytes(build / kLedgerFile);
  for (const std::string_view line : engine::Split(text, "\n")) {
    const std::vector<std::string_view> fields = engine::Split(line, "\t");
    if (fields.size() < 2) continue;
    before[std::string{fields[0]}] = {std::string{fields[1]}, {fields.begin() + 2, fields.end()}};
  }
  // A bake that is killed halfway must not leave a ledger that vouches for the files it replaced.
  fs::remove(build / kLedgerFile);
}

bool Ledger::IsFresh(const std::string& name, const std::string& key) const {
  const auto entry = before.find(name);
  return entry != before.end() && entry->second.key == key &&
         std::ranges::all_of(entry->second.paths,
                             [&](const std::string& path) { return fs::exists(build / path); });
}

std::vector<std::string> Ledger::Ensure(const std::string& name, const std::string& key,
                                        const std::function<std::vector<File>()>& make) {
  const bool fresh = IsFresh(name, key);
  Entry entry = fresh ? before.at(name) : Entry{key};
  if (!fresh) {
    // Runs outside the lock, so that slow jobs on other threads are not held up. If it throws,
    // nothing is recorded under this name.
    for (const File& file : make()) {
      WriteAtomically(build / file.path, file.bytes);
      entry.paths.push_back(file.path);
    }
  }
  const std::lock_guard lock{mutex};
  if (!fresh) remade.push_back(name);
  now[name] = entry;
  return entry.paths;
}

void Ledger::Close(std::span<const std::string_view> folders) const {
  std::string text;
  std::set<fs::path> wanted;
  for (const auto& [name, entry] : now) {
    text += fmt::format("{}\t{}\t{}\n", name, entry.key, fmt::join(entry.paths, "\t"));
    wanted.insert(entry.paths.begin(), entry.paths.end());
  }
  for (const fs::path folder : folders) {
    for (const std::string& path : FilesBelow(build / folder)) {
      // Paths are compared by their parts, relative to `build`, so a made file must be named with
      // its folder in front.
      if (!wanted.contains(folder / path)) fs::remove(build / folder / path);
    }
  }
  // Saved last: if a deletion throws, no ledger is left, and the next bake makes everything again.
  WriteAtomically(build / kLedgerFile, text);
}

}  // namespace tools
