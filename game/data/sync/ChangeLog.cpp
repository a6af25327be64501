#include <algorithm>
#include <optional>

#include "engine/base/PerRun.h"
#include "engine/storage/Prefs.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/data/sync/KeptKeys.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

constexpr char kChanged[] = "ch";
constexpr char kDeleted[] = "del";

/// Never pushed either, but lost in a wipe.
constexpr std::string_view kLocalCategories[] = {"daily_task_s", "daily_task_i", "daily_task_data",
                                                 "daily_task_f", "app_request_data"};

/// By category, {"ch": {key: value}, "del": [key]}. A key stands in one of the two at most.
struct ChangeLog {
  Json categories = Json::Object{};
};

Json& Categories() { return engine::PerRun<ChangeLog>().categories; }

bool IsKept(std::string_view name) { return std::ranges::count(kKeptKeys, name) > 0; }

/// The log lives in memory, so a change also leaves this mark in the save, in the same commit:
/// a game ended before its push reached the server then knows to send the whole save.
constexpr char kUnpushedKey[] = "SyncUnpushed";

/// Whether the mark stood before this run made changes of its own.
struct EarlierRun {
  std::optional<bool> unpushed;
};

bool ReadEarlierRun() {
  std::optional<bool>& earlier = engine::PerRun<EarlierRun>().unpushed;
  if (!earlier) earlier = engine::Prefs::GetInt(kUnpushedKey) == 1;
  return *earlier;
}

void MarkUnpushed() {
  ReadEarlierRun();
  if (engine::Prefs::GetInt(kUnpushedKey) != 1) engine::Prefs::SetInt(kUnpushedKey, 1);
}

}  // namespace

void AddChangedKey(std::string_view category, std::string_view key, const Json& value) {
  if (IsIgnoredKey(category, key)) return;
  MarkUnpushed();
  Json& entry = Categories().Ensure(category);
  entry.Ensure(kChanged).Set(key, value);
  if (entry.Has(kDeleted)) {
    Json::Array deleted = entry[kDeleted].AsArray();
    std::erase(deleted, Json(key));
    entry.Set(kDeleted, std::move(deleted));
  }
}

void AddDeletedKey(std::string_view category, std::string_view key) {
  if (IsIgnoredKey(category, key)) return;
  MarkUnpushed();
  Json& entry = Categories().Ensure(category);
  Json& deleted = entry.Ensure(kDeleted);
  if (deleted.IsNull() || std::ranges::count(deleted.AsArray(), Json(key)) == 0) deleted.Add(key);
  if (entry.Has(kChanged)) entry.Ensure(kChanged).Remove(key);
}

bool IsIgnoredKey(std::string_view category, std::string_view key) {
  return IsKept(category) || IsKept(key) || std::ranges::count(kLocalCategories, category) > 0;
}

bool IsNeedSync() { return Categories().Size() > 0; }

bool IsChangeLogged(std::string_view category, std::string_view key) {
  const Json* entry = Categories().Find(category);
  const Json* changed = entry ? entry->Find(kChanged) : nullptr;
  return changed && changed->Has(key);
}

bool HasUnpushed() { return engine::Prefs::GetInt(kUnpushedKey) == 1; }

bool UnpushedBeforeThisRun() { return ReadEarlierRun(); }

void MarkPushed() { engine::Prefs::SetInt(kUnpushedKey, 0); }

void ClearSyncDatas() { Categories() = Json::Object{}; }

std::string ToJsonLite() {
  Json::Object push;
  for (const auto& [category, entry] : Categories().AsObject()) {
    if (!category.empty()) push.emplace_back(category, entry.Dump());
  }
  return Json(std::move(push)).Dump();
}

}  // namespace game::DataSyncUtils
