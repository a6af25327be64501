/*
 * Remembers the per-store version numbers of the server's last answer, as one JSON text in Prefs,
 * and compares later answers with them. IsAsLastAnswered looks for an exact match, allowing for
 * the stores just carried, while VersionsWentBack looks only for a drop. Neither changes the
 * record; TakeServerVersions replaces it and ForgetServerVersions removes it.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// The versions of the last answer, as the server gave them. Never pushed.
constexpr char kVersionsKey[] = "SyncStoreVersions";

// A missing or non-integer version reads as 0, the same as a store never versioned.
int VersionIn(const Json& versions, std::string_view store) {
  const Json* version = versions.Find(store);
  return version && version->IsInt() ? version->AsInt() : 0;
}

}  // namespace

bool IsAsLastAnswered(const Json& versions, const std::vector<std::string>& carried) {
  Json known = Json::TryParse(engine::Prefs::GetString(kVersionsKey)).value_or(Json{});
  if (!known.IsObject()) known = Json::Object{};
  const auto wasCarried = [&](std::string_view store) {
    return std::ranges::count(carried, store) > 0;
  };
  std::vector<std::string> behind;
  const auto check = [&](const std::string& store) {
    // A carried store must have moved by exactly one: known 4 means 5 is expected, and 4 or 6 both
    // count as a mismatch.
    const int expected = VersionIn(known, store) + (wasCarried(store) ? 1 : 0);
    if (VersionIn(versions, store) != expected) behind.push_back(store);
  };
  // The three loops walk the union of known, carried and answered stores, each skipping what an
  // earlier one has covered.
  for (const auto& [store, version] : known.AsObject()) check(store);
  for (const std::string& store : carried) {
    if (!known.Has(store)) check(store);
  }
  for (const auto& [store, version] : versions.AsObject()) {
    if (!known.Has(store) && !wasCarried(store)) check(store);
  }
  // An absent version would pass as 0 above, so a category that the answer leaves out is caught
  // here.
  for (const std::string& store : GetAllDatasCategory()) {
    if (!versions.Has(store)) behind.push_back(store);
  }
  if (behind.empty()) return true;
  engine::Log::Info("The server's copy is not the one last answered, in {} and {} more stores",
                    behind.front(), behind.size() - 1);
  return false;
}

void TakeServerVersions(const Json& versions) {
  engine::Prefs::SetString(kVersionsKey, versions.Dump());
}

bool VersionsWentBack(const Json& versions) {
  if (!versions.IsObject()) return false;
  const Json known = Json::TryParse(engine::Prefs::GetString(kVersionsKey)).value_or(Json{});
  if (!known.IsObject()) return false;
  // A known store missing from the answer reads as 0, so it counts as gone back if its known
  // version was positive.
  return std::ranges::any_of(known.AsObject(), [&](const auto& store) {
    return VersionIn(versions, store.first) < VersionIn(known, store.first);
  });
}

bool KnowsServerVersions() { return engine::Prefs::HasKey(kVersionsKey); }

void ForgetServerVersions() { engine::Prefs::DeleteKey(kVersionsKey); }

}  // namespace game::DataSyncUtils
