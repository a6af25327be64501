#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PaidPeriod.h"
#include "game/data/save/ValueMap.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// {"user": the account, "paid": [the ledger's ids then], "stores": {category: [member], ...},
/// "changes": {category: {member: change}}}, where no member means the whole store. A change is
/// {"add": n}, {"most": n}, {"to": value}, or for a paid period {"to": period, "lengthen": the
/// seconds that she added to it}. Never pushed; a pull, which takes the server's copy of
/// everything, wipes it.
constexpr char kUnreadKey[] = "SyncUnread";

Json ReadNote() {
  Json note = Json::TryParse(engine::Prefs::GetString(kUnreadKey)).value_or(Json{});
  return note.IsObject() && note["stores"].IsObject() ? note : Json{};
}

/// The paid period that `value` holds, if it holds one.
std::optional<PaidPeriod> PeriodIn(const Json* value) {
  return value && value->IsString() ? PaidPeriod::Read(value->AsString()) : std::nullopt;
}

/// A level reached or the stars of a stage only ever go up: what she reached since stands if it
/// is the higher. Any other number is a balance, and what she gained or spent is kept.
bool IsHighest(std::string_view category, std::string_view member) {
  return member == "unlock" || category.starts_with("lvlstg_");
}

/// Whether what the player writes to the member is to be applied again on the server's copy.
bool IsNoted(const Json& note, std::string_view category, std::string_view member) {
  const Json* noted = note.IsNull() ? nullptr : note["stores"].Find(category);
  if (!noted || !noted->IsArray()) return false;
  return noted->Size() == 0 || std::ranges::count(noted->AsArray(), Json(member)) > 0;
}

Json Changed(std::string_view category, std::string_view member, const Json& earlier,
             const Json* before, const Json& after) {
  // A paid period that she began or lengthened: the time that she added is hers to keep on the
  // server's period as well, which may hold another device's purchase. Set as it stands, hers
  // would take the other's minutes away.
  if (const auto added = PeriodAdded(before, &after)) {
    const int64_t lengthened = earlier["lengthen"].IsInt() ? earlier["lengthen"].AsInt64() : 0;
    return Json::Object{{"to", after}, {"lengthen", lengthened + *added}};
  }
  const bool isNumber = after.IsNumber() && (!before || before->IsNumber());
  if (!isNumber) return Json::Object{{"to", after}};
  if (IsHighest(category, member)) {
    const double most = earlier["most"].IsNumber() ? earlier["most"].AsDouble() : after.AsDouble();
    return Json::Object{{"most", std::max(most, after.AsDouble())}};
  }
  const double added = earlier["add"].IsNumber() ? earlier["add"].AsDouble() : 0;
  return Json::Object{{"add", added + after.AsDouble() - (before ? before->AsDouble() : 0)}};
}

/// The server's value of a member with what she changed of it since.
Json Applied(const Json& theirs, const Json& change, bool isInt) {
  if (change["lengthen"].IsInt()) {
    return OnPeriod(&theirs, change["to"], change["lengthen"].AsInt64());
  }
  if (change.Has("to")) return change["to"];
  const double value = theirs.IsNumber() ? theirs.AsDouble() : 0;
  const double result = change.Has("most") ? std::max(value, change["most"].AsDouble())
                                           : value + change["add"].AsDouble();
  if (isInt) return Json(static_cast<int64_t>(std::llround(result)));
  return Json(result);
}

/// The saved text `text` with her changes applied again on each member that the server's copy
/// `server` gave.
std::string WithHerChanges(const std::string& text, std::string_view server, const Json& changes) {
  if (!changes.IsObject()) return text;
  Json map = Json::TryParse(text).value_or(Json{});
  const Json theirs = Json::TryParse(server).value_or(Json{});
  if (!map.IsObject() || !theirs.IsObject()) return text;
  for (const auto& [member, change] : changes.AsObject()) {
    const Json* value = theirs.Find(member);
    // What she set where the server's copy holds nothing of the member, a paid period she began
    // among them, stands as she set it.
    if (!value && change.Has("to")) {
      map.Set(member, change["to"]);
      continue;
    }
    if (!value || !map.Has(member)) continue;
    const bool isInt = value->IsInt() && !change["add"].IsNull() &&
                       std::trunc(change["add"].AsDouble()) == change["add"].AsDouble();
    map.Set(member, Applied(map[member], change, isInt || (value->IsInt() && change.Has("most"))));
  }
  return map.Dump();
}

}  // namespace

std::optional<int64_t> PeriodAdded(const Json* before, const Json* after) {
  const auto period = PeriodIn(after);
  const bool wasNone =
      !before || before->IsNull() || (before->IsString() && before->AsString().empty());
  const auto was = PeriodIn(before);
  if (!period || (!wasNone && !was)) return std::nullopt;
  const engine::TimeSpan added =
      was && was->start == period->start ? period->length - was->length : period->length;
  return std::max<int64_t>(added.ticks / engine::TimeSpan::kSecond, 0);
}

Json OnPeriod(const Json* value, const Json& set, int64_t lengthen) {
  const auto mine = PeriodIn(&set);
  const auto theirs = PeriodIn(value);
  const engine::TimeSpan added{lengthen * engine::TimeSpan::kSecond};
  if (mine && theirs && theirs->End() >= mine->End() - added) {
    return PaidPeriod{theirs->start, theirs->length + added}.Text();
  }
  return set;
}

void NoteUnread(std::string_view category, const std::vector<std::string>& members) {
  if (IsIgnoredKey(category, {})) return;  // The server keeps no copy of it.
  Json note = Json::TryParse(engine::Prefs::GetString(kUnreadKey)).value_or(Json{});
  if (!note.IsObject() || !note["stores"].IsObject()) note = Json::Object{};
  // The first note says whose save it was: a later login may name another account.
  if (!note.Has("user")) {
    note.Set("user", DataLoginUtils::SyncUserId());
    note.Set("paid", PaymentsWithChanges());
  }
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

bool IsUnread(std::string_view category) {
  const Json note = ReadNote();
  return !note.IsNull() && note["stores"].Has(category);
}

void NoteDamaged(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (key == kLedgerKey) {
      TakeLedgerForAHole();
    } else if (DataManager::IsStore(key)) {
      NoteUnread(key, {});
    }
  }
}

void NoteChangeOfUnread(std::string_view category, std::string_view member, const Json* before,
                        const Json& after) {
  if (!HasUnread()) return;
  Json note = ReadNote();
  if (!IsNoted(note, category, member) || (before && *before == after)) return;
  Json& changes = note.Ensure("changes").Ensure(category);
  const Json earlier = changes[member];
  changes.Set(member, Changed(category, member, earlier, before, after));
  engine::Prefs::SetString(kUnreadKey, note.Dump());
}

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
  TakenMembers takenMembers;
  // The ledger last: which of the server's payments this save holds is told by its other stores,
  // as they stand once filled.
  Json::Object stores = note["stores"].AsObject();
  std::ranges::stable_partition(stores,
                                [](const auto& store) { return store.first != kLedgerKey; });
  for (const auto& [category, members] : stores) {
    const Json* theirs = save.Find(category);
    const std::optional<std::string> stored =
        theirs ? PulledStore(category, *theirs) : std::nullopt;
    ValueMap::Unread names;
    for (const Json& member : members.IsArray() ? members.AsArray() : Json::Array{}) {
      names.push_back(member.Text());
    }
    // The ledger is no map of values: it is filled as a ledger, with no payment of it lost.
    const auto text =
        category == kLedgerKey
            ? std::optional{FilledLedger(stored.value_or(""), note["user"].IntOr(0), save)}
            : ValueMap::WithServersCopy(category, stored.value_or(""), names);
    if (!text) continue;
    const Json* changes = note.Find("changes") ? note["changes"].Find(category) : nullptr;
    // Where the server holds none of the store, what she did goes on what its stand-ins were held
    // to.
    engine::Prefs::SetString(
        category, changes ? WithHerChanges(*text, stored.value_or(*text), *changes) : *text);
    ++changed;
    if (stored) ++taken;
    if (stored && category != kLedgerKey) takenMembers.emplace(category, std::move(names));
  }
  // A server copy without a ledger holds no payment, so none of this save's is on what it gave.
  const Json* ledger = save.Find(kLedgerKey);
  const Json serversLedger =
      ledger ? LedgerOf(PulledStore(kLedgerKey, *ledger).value_or("")) : Json{Json::Object{}};
  KeepOwnPaymentsOnTaken(serversLedger, takenMembers, note["paid"]);
  if (ledger) KeepServersPaymentsOnTaken(serversLedger, takenMembers);
  engine::Log::Info("Of {} stores that did not read, {} were taken from the server's copy",
                    note["stores"].Size(), taken);
  if (changed > 0) ReloadGameDatas();
  return taken > 0;
}

}  // namespace game::DataSyncUtils
