#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/storage/Prefs.h"
#include "game/data/save/ValueMap.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/data/sync/KeptKeys.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// Members that only count or time, or that are made again from others: the newer side wins them
/// quietly, and they never make a device one with progress of its own. Each is named here: a member
/// is never taken for one by its name, since a clock can be a paid period (infinite hearts), which
/// is hers.
constexpr std::string_view kBookkeeping[] = {
    "newUser",     // Set by the login to what the server holds or lacks.
    "invited_by",  // Who invited her, copied from the login's preferences.
    "SESSION_COUNT",   "OpenOffer",
    "time_heart1",      // When the next heart began to refill.
    "TimeActiveGame1",  // When the game was first started.
    "level_key_lock",   // Which level the key gate stands at: the tables' doing, not hers.
    "level_begin",      // That she began one of a restaurant's levels: a start, not a win.
    "SSP_TIME_START",  "NumAdsDecoMissionWatched",
    "TypeUser",    // The tier, a label of the whole spend: the ledger's doing, made again from it.
    kClockMember,  // Counts progress; it is none itself.
};
/// Stores that are neither progress nor bookkeeping: the ledger of payments, merged on its own.
constexpr std::string_view kNotProgress[] = {kLedgerKey};

bool IsBookkeeping(std::string_view member) { return std::ranges::count(kBookkeeping, member) > 0; }

/// What a member absent on one side is taken to be: a start writes such defaults into maps that
/// had none, and that is no progress.
bool IsDefault(const Json& value) {
  if (value.IsNull()) return true;
  if (value.IsNumber()) return value.AsDouble() == 0;
  if (value.IsBool()) return !value.AsBool();
  if (value.IsString()) return value.AsString().empty();
  return value.Size() == 0;
}

/// A number as either side may hold it: an older save or server keeps some as texts.
std::optional<double> NumberIn(const Json& value) {
  if (value.IsNumber()) return value.AsDouble();
  if (!value.IsString()) return std::nullopt;
  const auto parsed = Json::TryParse(value.AsString());
  return parsed && parsed->IsNumber() ? std::optional{parsed->AsDouble()} : std::nullopt;
}

/// A float read back from its text may differ in its last digits.
bool SameNumber(double mine, double other) {
  return std::abs(mine - other) <= 1e-4 * std::max(1.0, std::abs(mine));
}

bool Same(const Json* ours, const Json* theirs) {
  if (!ours || !theirs) return IsDefault(ours ? *ours : theirs ? *theirs : Json{});
  if (*ours == *theirs) return true;
  const auto mine = NumberIn(*ours), other = NumberIn(*theirs);
  return mine && other && SameNumber(*mine, *other);
}

/// What a payment can add to: a number, or a record of numbers field by field, such as an
/// achievement's id, count and state. Nothing for anything else.
using Amount = std::vector<double>;

std::optional<Amount> AmountIn(const Json& value) {
  if (const auto number = NumberIn(value)) return Amount{*number};
  if (!value.IsArray() || value.Size() == 0) return std::nullopt;
  Amount fields;
  for (const Json& field : value.AsArray()) {
    const auto number = NumberIn(field);
    if (!number) return std::nullopt;
    fields.push_back(*number);
  }
  return fields;
}

bool SameAmount(const Amount& mine, const Amount& other) {
  if (mine.size() != other.size()) return false;
  for (size_t field = 0; field < mine.size(); ++field) {
    if (!SameNumber(mine[field], other[field])) return false;
  }
  return true;
}

/// `mine` less `other`, field by field; a side that has none counts as none of each field.
std::optional<Amount> Less(std::optional<Amount> mine, std::optional<Amount> other) {
  if (!mine && other) mine = Amount(other->size(), 0.0);
  if (!other && mine) other = Amount(mine->size(), 0.0);
  if (!mine || mine->size() != other->size()) return std::nullopt;
  for (size_t field = 0; field < mine->size(); ++field) (*mine)[field] -= (*other)[field];
  return mine;
}

/// How much more `ours` holds than `theirs`; a side that lacks the member holds none.
std::optional<Amount> Gained(const Json* ours, const Json* theirs) {
  const auto mine = ours ? AmountIn(*ours) : std::nullopt;
  const auto other = theirs ? AmountIn(*theirs) : std::nullopt;
  if ((ours && !mine) || (theirs && !other)) return std::nullopt;
  return Less(mine, other);
}

/// A store's text as a map; nothing readable gives the empty map.
Json MapOf(const Json* text) {
  if (!text) return Json::Object{};
  const Json map = text->IsString() ? Json::TryParse(text->AsString()).value_or(Json{}) : *text;
  return map.IsObject() ? map : Json::Object{};
}

/// Whether a store's members can be progress: the device's own stores and the ledger never are.
bool HoldsProgress(std::string_view store) {
  return !IsIgnoredKey(store, {}) && std::ranges::count(kNotProgress, store) == 0;
}

/// Every store that either side holds, each once.
std::vector<std::string> StoresOf(const Json& ours, const Json& theirs) {
  std::vector<std::string> stores;
  for (const Json* side : {&ours, &theirs}) {
    for (const auto& [store, text] : side->AsObject()) {
      if (std::ranges::count(stores, store) == 0) stores.push_back(store);
    }
  }
  return stores;
}

/// Calls `each(member, ours, theirs)` once for each member of either map of `store`. A side that
/// lacks the member gives what the game reads there: the member's default where that is more
/// than none (a starting gift of boosts, the cards), which the first read stores, so that a save
/// that read it holds nothing that one that never did lacks. Null otherwise, and for every member
/// where `store` is empty.
template <class Each>
void ForEachMember(std::string_view store, const Json& ours, const Json& theirs, Each each) {
  Json standIn;
  const auto lacked = [&](const std::string& member) -> const Json* {
    const double byDefault = store.empty() ? 0 : ValueMap::DefaultOf(store, member);
    if (byDefault == 0) return nullptr;
    standIn = byDefault == std::floor(byDefault) ? Json(static_cast<int64_t>(byDefault))
                                                 : Json(byDefault);
    return &standIn;
  };
  for (const auto& [member, value] : ours.AsObject()) {
    const Json* other = theirs.Find(member);
    each(member, &value, other ? other : lacked(member));
  }
  for (const auto& [member, value] : theirs.AsObject()) {
    if (!ours.Has(member)) each(member, lacked(member), &value);
  }
}

template <class Each>
void ForEachMember(const Json& ours, const Json& theirs, Each each) {
  ForEachMember({}, ours, theirs, each);
}

/// What the payments of one side that the acknowledged copy lacks changed, member by member: the
/// amounts that they added up, and the values that they set.
struct Explanation {
  std::optional<Amount> added;
  std::vector<Json> set;
};
using Explanations = std::map<std::string, Explanation, std::less<>>;

/// `record`, where given, is this device's own record of its payments: it tells what each changed
/// where the ledger, which keeps that only for its newest, no longer does.
Explanations PaymentsBeyond(const Json& side, const Json& acknowledged,
                            const Json& record = Json{Json::Object{}}) {
  Explanations explained;
  // As it mostly is: the ledger is read only where it changed.
  if (record.Size() == 0 && side[kLedgerKey] == acknowledged[kLedgerKey]) return explained;
  Json ledger = LedgerOf(side[kLedgerKey].Text());
  for (const auto& [id, entry] : record.AsObject()) {
    const Json* kept = ledger.Find(id);
    if (id != kFoldedPayments && entry["effect"].IsObject() &&
        !(kept && (*kept)["effect"].IsObject())) {
      ledger.Set(id, entry);
    }
  }
  const Json parted = LedgerOf(acknowledged[kLedgerKey].Text());
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (LedgerHolds(parted, id, entry) || !entry["effect"].IsObject()) continue;
    for (const auto& [store, members] : entry["effect"].AsObject()) {
      if (!members.IsObject()) continue;
      for (const auto& [member, change] : members.AsObject()) {
        Explanation& explanation = explained[store + "/" + member];
        if (const auto amount = AmountIn(change["add"])) {
          Amount& added =
              explanation.added.emplace(explanation.added.value_or(Amount(amount->size(), 0.0)));
          // Amounts of two shapes add up to nothing that a member could hold.
          if (added.size() != amount->size()) added.clear();
          for (size_t field = 0; field < added.size(); ++field) added[field] += (*amount)[field];
        } else if (change.Has("set")) {
          explanation.set.push_back(change["set"]);
        }
      }
    }
  }
  return explained;
}

/// Whether the payments explain how `ours` came to differ from `theirs`, the acknowledged value: by
/// the amounts that they added, or as a value that one of them set. A member that play changed too
/// is not explained.
bool IsExplained(const Explanation& payments, const Json* ours, const Json* theirs) {
  if (payments.added) {
    const auto gained = Gained(ours, theirs);
    if (gained && SameAmount(*gained, *payments.added)) return true;
  }
  return std::ranges::any_of(payments.set, [&](const Json& value) { return Same(ours, &value); });
}

/// The first progress member in which `ours` differs from `theirs`, the acknowledged copy, as
/// "store/member", leaving out what `payments` explain; empty if none.
std::string ProgressDifference(const Json& ours, const Json& theirs,
                               const Explanations& payments = {}) {
  for (const std::string& store : StoresOf(ours, theirs)) {
    if (!HoldsProgress(store)) continue;
    // Most stores are as the server has them, to the letter: only the others are read.
    const Json *text = ours.Find(store), *acknowledged = theirs.Find(store);
    if (text && acknowledged && *text == *acknowledged) continue;
    const Json mine = MapOf(text), other = MapOf(acknowledged);
    std::string difference;
    ForEachMember(store, mine, other, [&](const std::string& member, const Json* a, const Json* b) {
      if (!difference.empty() || IsBookkeeping(member) || Same(a, b)) return;
      const std::string name = store + "/" + member;
      const auto explained = payments.find(name);
      if (explained == payments.end() || !IsExplained(explained->second, a, b)) difference = name;
    });
    if (!difference.empty()) return difference;
  }
  return {};
}

/// Whether what `mine` and `theirs`, the payments of each side that the other lacks, added or set
/// explains how `ours` came to differ from `other`.
bool IsExplainedEitherWay(const Explanations& mine, const Explanations& theirs,
                          const std::string& name, const Json* ours, const Json* other) {
  const auto own = mine.find(name), their = theirs.find(name);
  const Explanation none;
  const Explanation& a = own == mine.end() ? none : own->second;
  const Explanation& b = their == theirs.end() ? none : their->second;
  if (a.added || b.added) {
    const auto gained = Gained(ours, other), net = Less(a.added, b.added);
    if (gained && net && SameAmount(*gained, *net)) return true;
  }
  return std::ranges::any_of(a.set, [&](const Json& value) { return Same(ours, &value); }) ||
         std::ranges::any_of(b.set, [&](const Json& value) { return Same(other, &value); });
}

/// Which side a member that differs is ahead on: a number by being higher (one that a side lacks
/// counts as none), a record by any of its fields, and anything else on both, as there is no
/// telling which is the later.
void Direction(const Json* ours, const Json* theirs, bool& oursAhead, bool& theirsAhead) {
  if (Same(ours, theirs)) return;
  const auto number = [](const Json* value) -> std::optional<double> {
    if (!value || value->IsNull()) return 0.0;
    if (value->IsBool()) return value->AsBool() ? 1.0 : 0.0;
    return NumberIn(*value);
  };
  const auto mine = number(ours), other = number(theirs);
  if (mine && other) {
    (*mine > *other ? oursAhead : theirsAhead) = true;
    return;
  }
  // A record of numbers, such as an achievement's id, count and state, travels as an array.
  if (const auto gained = Gained(ours, theirs); gained && (!ours || !theirs || ours->IsArray())) {
    for (const double field : *gained) {
      if (!SameNumber(field, 0)) (field > 0 ? oursAhead : theirsAhead) = true;
    }
    return;
  }
  if ((!ours || ours->IsObject()) && (!theirs || theirs->IsObject())) {
    const Json empty = Json::Object{};
    ForEachMember(ours ? *ours : empty, theirs ? *theirs : empty,
                  [&](const std::string&, const Json* a, const Json* b) {
                    Direction(a, b, oursAhead, theirsAhead);
                  });
    return;
  }
  oursAhead = theirsAhead = true;
}

/// Members that only ever rise with progress: levels reached, stars, stages, upgrades bought and
/// lessons done. Without a copy to measure by, these tell which save is ahead. Balances, which
/// play both earns and spends (coins, gems, boosts, hearts), cannot: higher on one side is as
/// much what the other spent as what this one earned.
bool IsRising(std::string_view store, std::string_view member) {
  return member == "unlock" || member == "total_stars" || store.starts_with("lvlstg_") ||
         store.starts_with("upgr_res") || store == "tutorial_i";
}

/// The first progress member in which each of two saves is ahead of the other, as "store/member";
/// empty for a side that is nowhere ahead. By the members that only rise where any of them
/// differ, and by all the others where none does. What a payment of either side that the other
/// lacks changed is left out, with bookkeeping.
struct Ahead {
  std::string ours, theirs;
};

/// `ours` is this device's save, whose own record of payments tells what they changed.
Ahead ProgressAhead(const Json& ours, const Json& theirs) {
  const Explanations mine = PaymentsBeyond(ours, theirs, PaidSinceRecord()),
                     other = PaymentsBeyond(theirs, ours);
  Ahead rising, ahead;
  for (const std::string& store : StoresOf(ours, theirs)) {
    if (!HoldsProgress(store)) continue;
    const Json *text = ours.Find(store), *their = theirs.Find(store);
    if (text && their && *text == *their) continue;
    ForEachMember(store, MapOf(text), MapOf(their),
                  [&](const std::string& member, const Json* a, const Json* b) {
                    if (IsBookkeeping(member) || Same(a, b)) return;
                    const std::string name = store + "/" + member;
                    if (IsExplainedEitherWay(mine, other, name, a, b)) return;
                    bool oursAhead = false, theirsAhead = false;
                    Direction(a, b, oursAhead, theirsAhead);
                    Ahead& kind = IsRising(store, member) ? rising : ahead;
                    if (oursAhead && kind.ours.empty()) kind.ours = name;
                    if (theirsAhead && kind.theirs.empty()) kind.theirs = name;
                  });
  }
  return rising.ours.empty() && rising.theirs.empty() ? ahead : rising;
}

/// The server's save as stores, as the acknowledged copy keeps them; null if it does not read.
Json ServersStores(std::string_view allData) {
  const Json save = Json::TryParse(allData).value_or(Json{});
  if (!save.IsObject()) return Json{};
  Json stores = Json::Object{};
  for (const auto& [store, text] : save.AsObject()) {
    if (!store.empty() && !IsIgnoredKey(store, {})) stores.Set(store, text);
  }
  return stores;
}

/// Without a copy to measure either side's progress by, each is measured against the other: the
/// one ahead is kept, and she chooses only where each is ahead somewhere. Alike, the server's
/// save is taken, with what she paid for here.
Keep ByContent(const Json& ours, const Json& theirs) {
  const Ahead ahead = ProgressAhead(ours, theirs);
  engine::Log::Info("Weighed by content: this save ahead in {}, the server's in {}",
                    ahead.ours.empty() ? "nothing" : ahead.ours,
                    ahead.theirs.empty() ? "nothing" : ahead.theirs);
  if (ahead.ours.empty()) return Keep::kServer;
  return ahead.theirs.empty() ? Keep::kLocal : Keep::kAsk;
}

bool LostWrites(const Json& save, const Json& acknowledged, const Json& versions) {
  return VersionsWentBack(versions) || ClockHasBeyond(ClockOf(acknowledged), ClockOf(save));
}

/// Whether the server's clock `clock` counts more of this device's own pushes than this save
/// does: after the save went back to an older state, the server may hold what she made on the
/// newer one, which this save never had.
bool HoldsOwnPushesBeyond(const Json& clock) {
  const std::string own = OwnClockTag();
  const Json* count = clock.Find(own);
  return count && ClockHasBeyond(Json::Object{{own, *count}}, LocalClock());
}

/// The server went back behind what this device had acknowledged. What this save holds beyond
/// the server's is hers; the server made progress of its own only where another device counted
/// more on its clock than this device ever heard of, or, when this save went back as well, where
/// it holds more of this device's own pushes than the save does. Saves from before the clocks are
/// weighed by content.
Keep AfterLostWrites(const Json& save, const Json& acknowledged) {
  const Json ours = WholeSaveStores();
  const Ahead ahead = ProgressAhead(ours, save);
  const Json clock = ClockOf(save);
  const bool theirs = clock.Size() == 0 && ClockOf(acknowledged).Size() == 0
                          ? !ahead.theirs.empty()
                          : ClockHasBeyond(clock, ClockOf(acknowledged), OwnClockTag()) ||
                                (IsRestored() && HoldsOwnPushesBeyond(clock));
  engine::Log::Info("The server lost writes: this save ahead in {}; the server {} since",
                    ahead.ours.empty() ? "nothing" : ahead.ours,
                    theirs ? "made progress of its own" : "made nothing of its own");
  if (!theirs) return Keep::kLocal;
  return ahead.ours.empty() ? Keep::kServer : Keep::kAsk;
}

/// A copy of which any store does not read is no copy: measured against it, everything that it
/// lost would look like progress of her own.
bool StoresRead(const Json& stores) {
  return std::ranges::all_of(stores.AsObject(), [](const auto& store) {
    if (!store.second.IsString()) return false;
    const auto map = Json::TryParse(store.second.AsString());
    return map && map->IsObject();
  });
}

/// The copy as last read, by the text that it was read from: it is weighed at every push.
struct ReadCopy {
  std::string text;
  Json copy;
  bool read = false;
};

Json Acknowledged() {
  ReadCopy& last = engine::PerRun<ReadCopy>();
  std::string text = engine::Prefs::GetString(kAcknowledgedKey);
  if (last.read && last.text == text) return last.copy;
  Json known = Json::TryParse(text).value_or(Json{});
  const bool usable = known.IsObject() && known["stores"].IsObject() && StoresRead(known["stores"]);
  if (!usable && !text.empty()) {
    engine::Log::Info("The acknowledged copy does not read: saves are weighed by their content");
  }
  last = {.text = std::move(text), .copy = usable ? std::move(known) : Json{}, .read = true};
  return last.copy;
}

/// The copy of the account `user`, or nothing if this device keeps none of that account.
const Json* AcknowledgedStores(const Json& known, int user) {
  return !known.IsNull() && known["user"] == Json(user) ? &known["stores"] : nullptr;
}

/// Applies one store's push to its map as the server does: a text of {"ch", "del"} changes
/// members, an object whose "ch" is a text replaces the map.
void ApplyPushed(Json& map, const Json& change) {
  if (change.IsObject() && change["ch"].IsString()) {
    map = MapOf(&change["ch"]);
    return;
  }
  const Json lite = MapOf(&change);
  if (lite["ch"].IsObject()) {
    for (const auto& [member, value] : lite["ch"].AsObject()) map.Set(member, value);
  }
  if (lite["del"].IsArray()) {
    for (const Json& member : lite["del"].AsArray()) map.Remove(member.Text());
  }
}

}  // namespace

bool HasAcknowledgedCopy(int userId) { return AcknowledgedStores(Acknowledged(), userId); }

std::string AcknowledgedAfter(std::string_view pushData, bool full) {
  const Json pushed = Json::TryParse(pushData).value_or(Json{});
  Json known = Acknowledged();
  const int user = DataLoginUtils::SyncUserId();
  // A lite push on a copy that this device never had tells only part of the server's copy.
  if (!pushed.IsObject() || (!full && !AcknowledgedStores(known, user))) return {};
  // A full push replaces the stores that it carries; a store that it left out stays as it was.
  if (!AcknowledgedStores(known, user))
    known = Json::Object{{"user", user}, {"stores", Json::Object{}}};
  Json& stores = known.Ensure("stores");
  for (const auto& [store, change] : pushed.AsObject()) {
    Json map = MapOf(stores.Find(store));
    ApplyPushed(map, change);
    stores.Set(store, map.Dump());
  }
  return known.Dump();
}

void TakeAcknowledged(std::string_view copy) {
  if (copy.empty()) return;
  engine::Prefs::SetString(kAcknowledgedKey, copy);
  TrimPaidSince();
}

void AcknowledgePulled(std::string_view allData, int userId) {
  const Json save = Json::TryParse(allData).value_or(Json{});
  if (!save.IsObject()) return;
  Json stores = Json::Object{};
  for (const auto& [store, text] : save.AsObject()) {
    if (!store.empty() && !IsIgnoredKey(store, {})) stores.Set(store, MapOf(&text).Dump());
  }
  TakeAcknowledged(Json(Json::Object{{"user", userId}, {"stores", std::move(stores)}}).Dump());
}

void ForgetAcknowledged() { engine::Prefs::DeleteKey(kAcknowledgedKey); }

bool HasProgressOfItsOwn() {
  const Json known = Acknowledged();
  const Json* acknowledged = AcknowledgedStores(known, DataLoginUtils::SyncUserId());
  // A device that never heard what its server holds goes by whether anything was written.
  if (!acknowledged) return HasUnpushed();
  const Json ours = WholeSaveStores();
  const std::string difference = ProgressDifference(
      ours, *acknowledged, PaymentsBeyond(ours, *acknowledged, PaidSinceRecord()));
  if (!difference.empty()) engine::Log::Info("Progress of its own, in {} at least", difference);
  return !difference.empty();
}

bool ServerMadeProgress(std::string_view allData, int userId) {
  const Json known = Acknowledged();
  const Json* acknowledged = AcknowledgedStores(known, userId);
  const Json save = Json::TryParse(allData).value_or(Json{});
  if (!acknowledged || !save.IsObject()) return true;
  const std::string difference =
      ProgressDifference(save, *acknowledged, PaymentsBeyond(save, *acknowledged));
  if (!difference.empty()) engine::Log::Info("The server's save made progress, in {}", difference);
  return !difference.empty();
}

std::string UnacknowledgedMember() {
  const Json known = Acknowledged();
  const Json* acknowledged = AcknowledgedStores(known, DataLoginUtils::SyncUserId());
  if (!acknowledged) return {};
  const Json ours = WholeSaveStores();
  for (const auto& [store, text] : ours.AsObject()) {
    const Json* theirs = acknowledged->Find(store);
    if (theirs && *theirs == text) continue;
    std::string difference;
    ForEachMember(MapOf(&text), MapOf(theirs),
                  [&](const std::string& member, const Json* mine, const Json* other) {
                    if (difference.empty() && !Same(mine, other)) difference = store + "/" + member;
                  });
    if (!difference.empty()) return difference;
  }
  return {};
}

namespace {

/// What a change added to a record of numbers, field by field, as whole numbers where both sides
/// held whole ones; null unless both sides hold such a record of one shape. An achievement that
/// counts the gems gained is one: a payment adds to its count, and the count that play adds on
/// the other side stays apart from it.
Json RecordAdded(const Json* now, const Json* was) {
  if (!now || !was || !now->IsArray() || !was->IsArray()) return Json{};
  const auto gained = Gained(now, was);
  if (!gained) return Json{};
  Json::Array fields;
  for (size_t field = 0; field < gained->size(); ++field) {
    const Json &is = now->AsArray()[field], &had = was->AsArray()[field];
    fields.push_back(is.IsInt() && had.IsInt() ? Json(is.AsInt64() - had.AsInt64())
                                               : Json((*gained)[field]));
  }
  return fields;
}

}  // namespace

Json EffectBetween(const Json& before, const Json& after) {
  Json effect = Json::Object{};
  for (const std::string& store : StoresOf(after, before)) {
    if (!HoldsProgress(store)) continue;
    Json changes = Json::Object{};
    ForEachMember(store, MapOf(after.Find(store)), MapOf(before.Find(store)),
                  [&](const std::string& member, const Json* now, const Json* was) {
                    if (IsBookkeeping(member) || Same(now, was)) return;
                    if (Json record = RecordAdded(now, was); !record.IsNull()) {
                      changes.Set(member, Json::Object{{"add", std::move(record)}});
                      return;
                    }
                    const auto is = now ? NumberIn(*now) : std::nullopt;
                    const auto had = was ? NumberIn(*was) : std::optional{0.0};
                    if (is && had) {
                      // Whole numbers stay whole, so that the ledger reads as the save does.
                      const bool whole = now->IsInt() && (!was || was->IsInt());
                      const Json amount = whole ? Json(now->AsInt64() - (was ? was->AsInt64() : 0))
                                                : Json(*is - *had);
                      changes.Set(member, Json::Object{{"add", amount}});
                    } else {
                      Json change = Json::Object{{"set", now ? *now : Json{}}};
                      // A paid period says how long it made the one before, so that made again
                      // on another save it goes on that save's period.
                      if (const auto added = PeriodAdded(was, now)) change.Set("lengthen", *added);
                      changes.Set(member, std::move(change));
                    }
                  });
    if (changes.Size() > 0) effect.Set(store, std::move(changes));
  }
  return effect;
}

Json AcknowledgedLedger(int userId) {
  const Json known = Acknowledged();
  const Json* acknowledged = AcknowledgedStores(known, userId);
  return acknowledged ? LedgerOf((*acknowledged)[kLedgerKey].Text()) : Json{Json::Object{}};
}

bool ServerLostWrites(std::string_view allData, int userId, const Json& versions) {
  const Json known = Acknowledged();
  const Json* acknowledged = AcknowledgedStores(known, userId);
  const Json save = ServersStores(allData);
  return acknowledged && save.IsObject() && LostWrites(save, *acknowledged, versions);
}

namespace {

/// The first member that only rises in which `theirs` is further on than `ours`; empty if none.
std::string RisenBeyond(const Json& ours, const Json& theirs) {
  for (const std::string& store : StoresOf(ours, theirs)) {
    if (!HoldsProgress(store)) continue;
    const Json *text = ours.Find(store), *their = theirs.Find(store);
    if (text && their && *text == *their) continue;
    std::string risen;
    ForEachMember(store, MapOf(text), MapOf(their),
                  [&](const std::string& member, const Json* a, const Json* b) {
                    if (!risen.empty() || !IsRising(store, member)) return;
                    bool oursAhead = false, theirsAhead = false;
                    Direction(a, b, oursAhead, theirsAhead);
                    if (theirsAhead) risen = store + "/" + member;
                  });
    if (!risen.empty()) return risen;
  }
  return {};
}

}  // namespace

bool ServerHoldsBeyond(std::string_view allData, int userId) {
  const Json save = ServersStores(allData);
  if (!save.IsObject()) return false;
  std::string held;
  if (ClockHasBeyond(ClockOf(save), LocalClock(), OwnClockTag())) {
    held = "progress that another device counted";
  } else if (std::ranges::any_of(
                 LackedPayments(LocalLedger(), LedgerOf(save[kLedgerKey].Text()),
                                AcknowledgedLedger(userId)),
                 [](const LackedPayment& lacked) { return !lacked.product.empty(); })) {
    held = "a payment that this save lacks";
  } else if (const std::string risen = RisenBeyond(WholeSaveStores(), save); !risen.empty()) {
    held = "progress beyond this save's, in " + risen;
  }
  if (held.empty()) return false;
  engine::Log::Info("The server's copy holds {}: it is weighed before this save goes whole", held);
  return true;
}

namespace {

/// This save as it is weighed: a ledger that was a hole holds none of what she paid for yet, and
/// weighed as it stands every payment on the server's would read as progress there. It is joined
/// with the server's as it will be filled, so that what the server's holds beyond it explains the
/// server's numbers.
Json OursToWeigh(std::string_view allData, int userId) {
  Json ours = WholeSaveStores();
  if (!IsUnread(kLedgerKey)) return ours;
  const Json save = Json::TryParse(allData).value_or(Json{});
  const Json* theirs = save.IsObject() ? save.Find(kLedgerKey) : nullptr;
  const auto stored = theirs ? PulledStore(kLedgerKey, *theirs) : std::nullopt;
  ours.Set(kLedgerKey, FilledLedger(stored.value_or(""), userId, save));
  return ours;
}

}  // namespace

Keep Weigh(std::string_view allData, int userId, const Json& versions) {
  const Json save = ServersStores(allData);
  if (save.IsNull()) return Keep::kAsk;
  const Json known = Acknowledged();
  const Json* acknowledged = AcknowledgedStores(known, userId);
  if (!acknowledged) return ByContent(OursToWeigh(allData, userId), save);
  if (LostWrites(save, *acknowledged, versions)) return AfterLostWrites(save, *acknowledged);
  // A save that went back to an older state took its copy back with it: measured against that,
  // what this device pushed after the state reads as the server's progress, and what the state
  // holds that was pushed reads as her own. Where this save counts no push beyond the server's,
  // the server holds all that it pushed, and the two are weighed by content.
  if (IsRestored() && !ClockHasBeyond(LocalClock(), ClockOf(save))) {
    return ByContent(OursToWeigh(allData, userId), save);
  }
  const bool theirs = ServerMadeProgress(allData, userId);
  if (!theirs) return Keep::kLocal;
  return HasProgressOfItsOwn() ? Keep::kAsk : Keep::kServer;
}

}  // namespace game::DataSyncUtils
