#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/save/ValueMap.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// {"user": the account, "stores": {category: [member], ...}}, where no member means the whole
/// store. Never pushed; a pull, which takes the server's copy of everything, wipes it.
constexpr char kUnreadKey[] = "SyncUnread";

}  // namespace

void NoteUnread(std::string_view category, const std::vector<std::string>& members) {
  if (IsIgnoredKey(category, {})) return;  // The server keeps no copy of it.
  Json note = Json::TryParse(engine::Prefs::GetString(kUnreadKey)).value_or(Json{});
  if (!note.IsObject() || !note["stores"].IsObject()) note = Json::Object{};
  // The first note says whose save it was: a later login may name another account.
  if (!note.Has("user")) note.Set("user", DataLoginUtils::SyncUserId());
  Json& noted = note.Ensure("stores").Ensure(category);
  if (!noted.IsArray()) noted = Json{};
  const bool isWhole = members.empty() || (noted.IsArray() && noted.Size() == 0);
  if (isWhole) {
    noted = Json::Array{};
  } else {
    for (const std::string& member : members) {
      if (noted.IsNull() || std::ranges::count(noted.AsArray(), Json(member)) == 0) {
        noted.Add(member);
      }
    }
  }
  engine::Prefs::SetString(kUnreadKey, note.Dump());
}

bool HasUnread() { return engine::Prefs::HasKey(kUnreadKey); }

bool TakeUnreadFromServer(std::string_view allData, int userId) {
  const Json note = Json::TryParse(engine::Prefs::GetString(kUnreadKey)).value_or(Json{});
  engine::Prefs::DeleteKey(kUnreadKey);
  if (!note["stores"].IsObject()) return false;
  Json save = Json::TryParse(allData).value_or(Json{});
  if (note["user"] != Json(userId) || !save.IsObject()) {
    engine::Log::Info("The stores that did not read keep their stand-ins: the server has no copy");
    save = Json::Object{};
  }
  int taken = 0, changed = 0;
  for (const auto& [category, members] : note["stores"].AsObject()) {
    const Json* theirs = save.Find(category);
    const std::optional<std::string> stored =
        theirs ? PulledStore(category, *theirs) : std::nullopt;
    ValueMap::Unread names;
    for (const Json& member : members.IsArray() ? members.AsArray() : Json::Array{}) {
      names.push_back(member.Text());
    }
    const auto text = ValueMap::WithServersCopy(category, stored.value_or(""), names);
    if (!text) continue;
    engine::Prefs::SetString(category, *text);
    ++changed;
    if (stored) ++taken;
  }
  engine::Log::Info("Of {} stores that did not read, {} were taken from the server's copy",
                    note["stores"].Size(), taken);
  if (changed > 0) ReloadGameDatas();
  return taken > 0;
}

}  // namespace game::DataSyncUtils
