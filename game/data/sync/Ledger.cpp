#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/data/MailGiftGrant.h"
#include "game/data/save/ValueMap.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "platform/Device.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// The newest payments keep their transaction ids and what they changed; the others are folded,
/// each line of payments into a count of its products. What a payment changed matters only to a
/// device that has not heard of it yet, and a store that delivers a payment again does so soon
/// after it: so a device away for more than these is asked, as it was before it could tell a
/// purchase from progress, and is still granted every pack.
constexpr size_t kKeptWhole = 32;
/// And only as many as fit in these characters, so that the store stays far under the server's
/// cap on one store (64 KiB) whatever packs she buys: a combo's entry is near 450.
constexpr size_t kKeptWholeChars = 8 << 10;

/// {line: {"n": how many, "p": {store id: count}, "g": {"type:world": quantity}}}, "g" the sum of
/// the gifts of the claims that "p" counts under the claim mark alone.
constexpr const char* kFolded = kFoldedPayments;

/// The line of payments that this device numbers its own in: "o" and "n" of an entry. A device
/// whose save went back to an older state starts a new line, since it no longer knows how far the
/// old one went. Kept on the device alone, so that another device's save taken here does not make
/// both number in one line.
constexpr char kOwnLineKey[] = "SyncLedgerLine";
constexpr size_t kLineLength = 8;

/// A second record of the payments that this device granted and its acknowledged copy's ledger
/// does not hold yet, in the ledger's own form, in a row of its own: a damage to one row, in the
/// save and its good copy alike, then still leaves every payment known, and what it gave, when the
/// ledger is filled as a hole from what the server acknowledged. Not in the acknowledged copy's
/// row, which says what the server holds and which only its answers write, and which a damage can
/// take as well. It is the device's own: no push carries it, and a wipe of the save takes it with
/// the payments that it records. It holds what the server has not acknowledged and the newest
/// payments, so it is no larger than the ledger.
constexpr char kPaidSinceKey[] = "SyncPaidSince";

/// Where an older save kept only ids, comma by comma. A transaction id holds none of JSON's marks,
/// blanks or control bytes, so a text that does is a damaged map, not such a list.
bool IsIdList(std::string_view text) {
  return std::ranges::none_of(text, [](unsigned char c) {
    return c <= ' ' || c == 0x7f || std::string_view{"{}[]\":\\"}.find(c) != std::string_view::npos;
  });
}

/// One entry as this game writes it, whatever form an older save kept it in: a bare product
/// becomes one without an effect, and anything else one without a product either.
Json EntryOf(const Json& kept) {
  if (kept.IsObject()) {
    Json entry = Json::Object{{"product", kept["product"].IsString() ? kept["product"] : Json{""}}};
    if (kept["effect"].IsObject()) entry.Set("effect", kept["effect"]);
    if (kept["at"].IsInt()) entry.Set("at", kept["at"]);
    if (kept["o"].IsString() && kept["n"].IsInt() && kept["n"].AsInt64() > 0) {
      entry.Set("o", kept["o"]);
      entry.Set("n", kept["n"]);
    }
    return entry;
  }
  return Json::Object{{"product", kept.IsString() ? kept : Json{""}}};
}

/// A mail's gift claimed: its product is the claim's mark and then the gift.
bool IsClaim(std::string_view product) { return product.starts_with(MailGiftGrant::kClaimProduct); }

/// What the claims of a line that are folded count under, in place of a product each: a
/// different gift each would keep a product of its own for good.
constexpr std::string_view kClaims = MailGiftGrant::kClaimProduct;

/// The kind of a gift's reward, "type:world", that the folded claims sum their quantities by: the
/// world is where coins and keys go.
std::optional<std::pair<int64_t, int64_t>> KindOf(std::string_view kind) {
  int64_t type = 0, world = 0;
  const size_t colon = kind.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto read = [](std::string_view digits, int64_t& number) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc{} && end == digits.data() + digits.size();
  };
  if (!read(kind.substr(0, colon), type) || !read(kind.substr(colon + 1), world)) {
    return std::nullopt;
  }
  return std::pair{type, world};
}

/// Adds to `sum`, {kind: quantity}, `times` what the claim `product` gives.
void AddGift(Json& sum, std::string_view product, int64_t times) {
  const auto gift = Json::TryParse(product.substr(kClaims.size()));
  if (!gift || !gift->IsArray()) return;
  for (const Json& reward : gift->AsArray()) {
    const Json &type = reward["type"], &quantity = reward["quantity"], &world = reward["map_id"];
    // A reward of less than one gives nothing when the claim is granted.
    if (!type.IsInt() || !quantity.IsInt() || quantity.AsInt64() < 1) continue;
    const std::string kind =
        fmt::format("{}:{}", type.AsInt64(), world.IsInt() ? world.AsInt64() : 0);
    sum.Set(kind, (sum[kind].IsInt() ? sum[kind].AsInt64() : 0) + times * quantity.AsInt64());
  }
}

/// Adds `times` the sum `other` to `sum`.
void AddSum(Json& sum, const Json& other, int64_t times) {
  if (!other.IsObject()) return;
  for (const auto& [kind, quantity] : other.AsObject()) {
    sum.Set(kind, (sum[kind].IsInt() ? sum[kind].AsInt64() : 0) + times * quantity.AsInt64());
  }
}

/// The claim that gives what `sum` holds above nothing, as one gift; empty if it gives nothing.
std::string ClaimOf(const Json& sum) {
  Json::Array gift;
  for (const auto& [kind, quantity] : sum.AsObject()) {
    const auto read = KindOf(kind);
    if (!read || quantity.AsInt64() < 1) continue;
    gift.push_back(
        Json::Object{{"type", read->first}, {"quantity", quantity}, {"map_id", read->second}});
  }
  return gift.empty() ? "" : std::string{kClaims} + Json{std::move(gift)}.Dump();
}

/// The folded lines that read: each with a count above 0 and whole counts of its products, the
/// claims among them counted together, with the sum of their gifts.
Json FoldedOf(const Json& kept) {
  Json folded = Json::Object{};
  if (!kept.IsObject()) return folded;
  for (const auto& [line, fold] : kept.AsObject()) {
    if (line.empty() || !fold["n"].IsInt() || fold["n"].AsInt64() <= 0) continue;
    Json products = Json::Object{}, gifts = Json::Object{};
    if (fold["g"].IsObject()) {
      for (const auto& [kind, quantity] : fold["g"].AsObject()) {
        if (KindOf(kind) && quantity.IsInt() && quantity.AsInt64() > 0) gifts.Set(kind, quantity);
      }
    }
    if (fold["p"].IsObject()) {
      for (const auto& [product, count] : fold["p"].AsObject()) {
        if (!count.IsInt() || count.AsInt64() <= 0) continue;
        if (!IsClaim(product)) {
          products.Set(product, count);
          continue;
        }
        // Older saves folded each different gift as a product of its own.
        products.Set(kClaims, (products[kClaims].IsInt() ? products[kClaims].AsInt64() : 0) +
                                  count.AsInt64());
        AddGift(gifts, product, count.AsInt64());
      }
    }
    Json read = Json::Object{{"n", fold["n"]}, {"p", std::move(products)}};
    if (gifts.Size() > 0) read.Set("g", std::move(gifts));
    folded.Set(line, std::move(read));
  }
  return folded;
}

int64_t FoldedThrough(const Json& ledger, std::string_view line) {
  const Json* folded = ledger.Find(kFolded);
  const Json* fold = folded ? folded->Find(line) : nullptr;
  return fold ? (*fold)["n"].AsInt64() : 0;
}

bool IsPayment(std::string_view id) { return !id.empty() && id != kFolded; }

/// The line that this device numbers its payments in, begun on the first payment after none was.
/// Kept with the device's id, so that a save copied to another device begins a line of its own
/// there rather than number on in this one.
std::string OwnLine() {
  const std::string kept = engine::Prefs::GetString(kOwnLineKey), device = platform::Device::Id();
  if (kept.size() > kLineLength && std::string_view{kept}.substr(kLineLength + 1) == device) {
    return kept.substr(0, kLineLength);
  }
  const std::string line = platform::Device::NewGuid().substr(0, kLineLength);
  engine::Prefs::SetString(kOwnLineKey, line + " " + device);
  return line;
}

int64_t NextInLine(const Json& ledger, std::string_view line) {
  int64_t last = FoldedThrough(ledger, line);
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (IsPayment(id) && entry["o"] == Json(line)) last = std::max(last, entry["n"].AsInt64());
  }
  return last + 1;
}

/// Folds all but the `kKeptWhole` newest payments where their line runs on unbroken from what is
/// folded already, and drops the effects of those that cannot be folded; each entry changed goes
/// to the change log.
void Fold(Json& ledger) {
  // In the order in which this save recorded them, whatever the clock said then.
  std::vector<std::string> older;
  std::vector<size_t> sizes;
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (!IsPayment(id)) continue;
    older.push_back(id);
    sizes.push_back(id.size() + entry.Dump().size());
  }
  size_t whole = 0, chars = 0;
  while (whole < older.size() && whole < kKeptWhole &&
         chars + sizes[older.size() - 1 - whole] <= kKeptWholeChars) {
    chars += sizes[older.size() - 1 - whole++];
  }
  if (whole == older.size()) return;
  older.resize(older.size() - whole);
  // The older payments of each line, by their number in it.
  std::map<std::string, std::map<int64_t, std::string>> lines;
  for (const std::string& id : older) {
    const Json& entry = ledger[id];
    if (entry["o"].IsString()) lines[entry["o"].AsString()][entry["n"].AsInt64()] = id;
  }
  Json folded = ledger[kFolded].IsObject() ? ledger[kFolded] : Json{Json::Object{}};
  bool isFolded = false;
  for (const auto& [line, numbered] : lines) {
    Json fold = folded[line].IsObject() ? folded[line]
                                        : Json{Json::Object{{"n", 0}, {"p", Json::Object{}}}};
    int64_t through = fold["n"].AsInt64();
    for (auto next = numbered.find(through + 1); next != numbered.end();
         next = numbered.find(through + 1)) {
      Json& products = fold.Ensure("p");
      const std::string product = ledger[next->second]["product"].Text();
      const std::string counted = IsClaim(product) ? std::string{kClaims} : product;
      products.Set(counted, products[counted].IsInt() ? products[counted].AsInt64() + 1 : 1);
      if (IsClaim(product)) AddGift(fold.Ensure("g"), product, 1);
      ledger.Remove(next->second);
      AddDeletedKey(kLedgerKey, next->second);
      ++through;
    }
    if (through == fold["n"].AsInt64()) continue;
    fold.Set("n", through);
    folded.Set(line, std::move(fold));
    isFolded = true;
  }
  if (isFolded) {
    ledger.Set(kFolded, folded);
    AddChangedKey(kLedgerKey, kFolded, folded);
  }
  for (const std::string& id : older) {
    if (!ledger.Has(id) || !ledger[id].Has("effect")) continue;
    Json& entry = ledger.Ensure(id);
    entry.Remove("effect");
    AddChangedKey(kLedgerKey, id, entry);
  }
}

/// Only ever written as a map: a text that is none holds nothing to go by.
Json PaidSince() {
  const std::string text = engine::Prefs::GetString(kPaidSinceKey);
  const auto map = Json::TryParse(text);
  return map && map->IsObject() ? LedgerOf(text) : Json{Json::Object{}};
}

/// Drops from the record what its own folds count, and what `acknowledged` holds but for the newest
/// payments, and keeps it. Those stay however acknowledged: a server restored from a backup may
/// have lost them since, and where the ledger and the acknowledged copy then both fail to read,
/// this is the one place that still knows them.
void KeepPaidSince(Json record, const Json& acknowledged) {
  std::vector<std::string> payments, held;
  for (const auto& [id, entry] : record.AsObject()) {
    if (IsPayment(id)) payments.push_back(id);
  }
  const size_t newest = payments.size() - std::min(payments.size(), kKeptWhole);
  for (size_t at = 0; at < payments.size(); ++at) {
    const Json& entry = record[payments[at]];
    const std::string line = entry["o"].Text();
    const bool isFolded = !line.empty() && entry["n"].AsInt64() <= FoldedThrough(record, line);
    if (isFolded || (at < newest && LedgerHolds(acknowledged, payments[at], entry))) {
      held.push_back(payments[at]);
    }
  }
  for (const std::string& id : held) record.Remove(id);
  if (const Json* folded = record.Find(kFolded)) {
    Json lines = Json::Object{};
    for (const auto& [line, fold] : folded->AsObject()) {
      if (fold["n"].AsInt64() > FoldedThrough(acknowledged, line)) lines.Set(line, fold);
    }
    record.Remove(kFolded);
    if (lines.Size() > 0) record.Set(kFolded, std::move(lines));
  }
  if (record.Size() == 0) return engine::Prefs::DeleteKey(kPaidSinceKey);
  engine::Prefs::SetString(kPaidSinceKey, record.Dump());
}

/// Joins what `ledger` holds to the record: a payment stays in it whole, with what it changed,
/// whatever becomes of the ledger, until the server acknowledges it. The ledger, which travels,
/// keeps what they changed only for its newest payments and folds the older ones into counts; the
/// record, which stays here, keeps each one that the server has not heard of as it was first
/// written, so that a player who bought many packs offline still has each one's change to tell
/// her purchases from her play.
void RecordPaidSince(const Json& ledger) {
  Json record = PaidSince();
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (!IsPayment(id)) continue;
    const Json* kept = record.Find(id);
    if (!kept || !(*kept)["effect"].IsObject() || entry["effect"].IsObject()) record.Set(id, entry);
  }
  KeepPaidSince(std::move(record), AcknowledgedLedger(DataLoginUtils::SyncUserId()));
}

void KeepLedger(Json ledger) {
  Fold(ledger);
  engine::Prefs::SetString(kLedgerKey, ledger.Dump());
  RecordPaidSince(ledger);
}

/// Records the payment `id` with `entry` after running its grant, with what the grant changed of
/// the synced save.
void Record(std::string_view id, Json entry, const std::function<void()>& grant) {
  // The other device learns from this what the payment changed, so that a save that differs from
  // the one it last heard of by a purchase alone is not taken for one with progress to choose.
  const Json before = WholeSaveStores();
  grant();
  entry.Set("effect", EffectBetween(before, WholeSaveStores()));
  entry.Set("at", engine::WallClock::UtcNow().ticks);
  Json ledger = LocalLedger();
  ledger.Set(id, entry);
  AddChangedKey(kLedgerKey, id, entry);
  KeepLedger(std::move(ledger));
}

/// How far `side` holds the line: the count folded, and the products of its payments numbered
/// beyond `from`, by number.
void HeldInLine(const Json& side, const std::string& line, int64_t from,
                std::map<int64_t, std::string>& held) {
  for (const auto& [id, entry] : side.AsObject()) {
    if (!IsPayment(id) || entry["o"] != Json(line)) continue;
    if (const int64_t n = entry["n"].AsInt64(); n > from) held[n] = entry["product"].Text();
  }
}

/// The payments folded in `other`'s line that neither `kept` nor `acknowledged` holds, found by
/// what the counts of its products lack; the claims among them as one, which gives what the sum
/// of their gifts lacks.
void LackedInFold(const std::string& line, const Json& fold, const Json& kept,
                  const Json& acknowledged, std::vector<LackedPayment>& lacked) {
  const Json* base =
      FoldedThrough(kept, line) >= FoldedThrough(acknowledged, line) ? &kept : &acknowledged;
  const int64_t from = FoldedThrough(*base, line), through = fold["n"].AsInt64();
  if (through <= from) return;
  std::map<int64_t, std::string> held;
  HeldInLine(kept, line, from, held);
  HeldInLine(acknowledged, line, from, held);
  std::map<std::string, int64_t> missing;
  Json gifts = Json::Object{};
  for (const auto& [product, count] : fold["p"].AsObject()) missing[product] = count.AsInt64();
  AddSum(gifts, fold["g"], 1);
  if (from > 0) {
    const Json& older = (*base)[kFolded][line];
    for (const auto& [product, count] : older["p"].AsObject()) {
      missing[product] -= count.AsInt64();
    }
    AddSum(gifts, older["g"], -1);
  }
  for (const auto& [n, product] : held) {
    if (n > through) continue;
    --missing[IsClaim(product) ? std::string{kClaims} : product];
    if (IsClaim(product)) AddGift(gifts, product, -1);
  }
  const std::string claim = ClaimOf(gifts);
  missing.erase(std::string{kClaims});
  for (const auto& [product, count] : missing) {
    if (count < 0) {
      engine::Log::Warning("The ledger's line {} holds fewer of {} than a copy of it", line,
                           product);
    }
    for (int64_t i = 0; i < count && !product.empty(); ++i) {
      lacked.push_back({.id = {}, .product = product, .line = line, .fold = fold});
    }
  }
  if (!claim.empty()) lacked.push_back({.id = {}, .product = claim, .line = line, .fold = fold});
  if (claim.empty() &&
      std::ranges::none_of(missing, [](const auto& each) { return each.second > 0; })) {
    // Nothing to grant, but the line's fold still moves on, so that what it counts stays known.
    lacked.push_back({.id = {}, .product = {}, .line = line, .fold = fold});
  }
}

/// Moves the fold of `payment`'s line in `ledger` on to the other side's, which counts all that
/// `ledger` held of the line before it: those entries go.
void TakeFold(Json& ledger, const LackedPayment& payment) {
  const int64_t through = payment.fold["n"].AsInt64();
  if (through <= FoldedThrough(ledger, payment.line)) return;
  std::vector<std::string> counted;
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (IsPayment(id) && entry["o"] == Json(payment.line) && entry["n"].AsInt64() <= through) {
      counted.push_back(id);
    }
  }
  for (const std::string& id : counted) {
    ledger.Remove(id);
    AddDeletedKey(kLedgerKey, id);
  }
  ledger.Ensure(kFolded).Set(payment.line, payment.fold);
  AddChangedKey(kLedgerKey, kFolded, ledger[kFolded]);
}

/// Whether `change` can go on `value` as the save holds it: a record kept in another form than the
/// one it travels in is left alone.
bool Fits(const Json* value, const Json& change) {
  if (!value || value->IsNull()) return true;
  if (change.Has("add")) return value->IsNumber() && change["add"].IsNumber();
  const Json& set = change["set"];
  return value->IsNumber()
             ? set.IsNumber()
             : value->IsString() == set.IsString() && value->IsObject() == set.IsObject() &&
                   value->IsArray() == set.IsArray() && value->IsBool() == set.IsBool();
}

/// The value that a change of a payment's that sets `change["set"]` makes of `value`: a paid period
/// goes on the period that `value` holds where that still runs.
Json SetOn(const Json* value, const Json& change) {
  return change["lengthen"].IsInt() ? OnPeriod(value, change["set"], change["lengthen"].AsInt64())
                                    : change["set"];
}

/// `amount` added to `member` of `store` as `value` holds it; a member not stored yet holds its
/// default, as the game reads it, and an effect is measured from that.
Json Added(const Json* value, const Json& amount, std::string_view store, std::string_view member) {
  const double byDefault = ValueMap::DefaultOf(store, member);
  if ((!value || value->IsInt()) && amount.IsInt() && byDefault == std::trunc(byDefault)) {
    return (value ? value->AsInt64() : static_cast<int64_t>(byDefault)) + amount.AsInt64();
  }
  return (value && !value->IsNull() ? value->AsDouble() : byDefault) + amount.AsDouble();
}

/// The number that `member` of the store text `text` holds; nothing where it holds another value.
/// An absent member holds none yet.
std::optional<double> NumberOf(std::string_view text, const std::string& member) {
  const Json map = Json::TryParse(text).value_or(Json{});
  const Json* value = map.IsObject() ? map.Find(member) : nullptr;
  if (!value || value->IsNull()) return 0.0;
  if (value->IsNumber()) return value->AsDouble();
  const auto parsed = value->IsString() ? Json::TryParse(value->AsString()) : std::nullopt;
  return parsed && parsed->IsNumber() ? std::optional{parsed->AsDouble()} : std::nullopt;
}

bool SameNumber(double mine, double other) {
  return std::abs(mine - other) <= 1e-4 * std::max(1.0, std::abs(mine));
}

/// However many ways of lacking payments there are, no more are tried than these: a ledger keeps
/// few whole, so only many lines with a few each come near it.
constexpr size_t kMostWaysToLack = 1 << 14;

/// Of the payments in the server's ledger `theirs`, those that this save lacks the changes of,
/// told by its numbers alone, for a ledger that was a hole with no acknowledged copy to tell it:
/// the fewest of the latest of each line whose changes, added to this save's numbers, give the
/// server's `save`. A device that missed the other's latest payments is short by just what they
/// gave; and a line's numbers, not the clocks of the devices, tell which are its latest. Where no
/// count fits, her own play changed the same numbers, and all are taken as held.
std::set<std::string> LackedByNumbers(const Json& theirs, const Json& save) {
  // Each line's payments, latest first.
  std::map<std::string, std::vector<std::pair<int64_t, std::string>>> lines;
  for (const auto& [id, entry] : theirs.AsObject()) {
    if (!IsPayment(id) || !entry["effect"].IsObject()) continue;
    const bool numbered = entry["o"].IsString() && entry["n"].IsInt();
    lines[entry["o"].Text()].emplace_back(numbered              ? entry["n"].AsInt64()
                                          : entry["at"].IsInt() ? entry["at"].AsInt64()
                                                                : 0,
                                          id);
  }
  if (lines.empty() || !save.IsObject()) return {};
  std::vector<std::vector<std::string>> latest;
  size_t ways = 1;
  for (auto& [line, numbered] : lines) {
    std::ranges::sort(numbered, std::greater{});
    latest.emplace_back();
    for (const auto& [n, id] : numbered) latest.back().push_back(id);
    ways *= latest.back().size() + 1;
    if (ways > kMostWaysToLack) return {};
  }
  // Each number that any of them changed: this save's, the server's, and what each added.
  struct Changed {
    std::optional<double> mine, server;
    std::map<std::string, double> added;
  };
  std::map<std::pair<std::string, std::string>, Changed> numbers;
  const Json ours = WholeSaveStores();
  for (const auto& payments : latest) {
    for (const std::string& id : payments) {
      for (const auto& [store, members] : theirs[id]["effect"].AsObject()) {
        if (!members.IsObject()) continue;
        for (const auto& [member, change] : members.AsObject()) {
          if (change["add"].IsNumber())
            numbers[{store, member}].added[id] += change["add"].AsDouble();
        }
      }
    }
  }
  if (numbers.empty()) return {};
  for (auto& [key, changed] : numbers) {
    const Json* stored = save.Find(key.first);
    changed.mine = NumberOf(ours[key.first].Text(), key.second);
    changed.server =
        NumberOf(stored ? PulledStore(key.first, *stored).value_or("") : "", key.second);
  }
  const auto fits = [&](const std::set<std::string>& lacked) {
    return std::ranges::all_of(numbers, [&](const auto& each) {
      const Changed& changed = each.second;
      double sum = 0;
      for (const auto& [id, amount] : changed.added) sum += lacked.count(id) ? amount : 0;
      return changed.mine && changed.server && SameNumber(*changed.mine + sum, *changed.server);
    });
  };
  // Every count of latest payments of each line, the fewest in all kept.
  std::optional<std::set<std::string>> fewest;
  std::vector<size_t> counts(latest.size(), 0);
  for (size_t way = 0; way < ways; ++way) {
    std::set<std::string> lacked;
    for (size_t line = 0; line < latest.size(); ++line) {
      lacked.insert(latest[line].begin(), latest[line].begin() + counts[line]);
    }
    if ((!fewest || lacked.size() < fewest->size()) && fits(lacked)) fewest = std::move(lacked);
    for (size_t line = 0; line < latest.size() && ++counts[line] > latest[line].size(); ++line) {
      counts[line] = 0;
    }
  }
  return fewest.value_or(std::set<std::string>{});
}

}  // namespace

void KeepPaymentsOnRestored() {
  const std::vector<std::string> restored = engine::Prefs::RestoredKeys();
  if (restored.empty()) return;
  Json older, ledger;
  if (std::ranges::count(restored, kLedgerKey) > 0) {
    // The good copy's ledger may be older than what this save had heard of: a payment pulled from
    // the other device since is in the gems and on the server, but not in it, and pushed as it
    // stands it would go from every copy. So it is a hole, joined with what the server holds
    // before anything is pushed; what the server acknowledged and the good copy lacks is made
    // again on the members restored with it, which are as old.
    engine::Log::Warning(
        "The ledger of payments is the good copy's, and is joined with the "
        "server's before it is pushed");
    NoteUnread(kLedgerKey, {});
    older = LocalLedger();
    ledger = AcknowledgedLedger(DataLoginUtils::SyncUserId());
  } else {
    const auto good = engine::Prefs::InGoodCopy(kLedgerKey);
    const auto* goodText = good ? std::get_if<std::string>(&*good) : nullptr;
    older = LedgerOf(goodText ? *goodText : "");
    ledger = LocalLedger();
  }
  for (const std::string& store : restored) {
    Json map = Json::TryParse(engine::Prefs::GetString(store)).value_or(Json{});
    if (store == kLedgerKey || !map.IsObject()) continue;
    int kept = 0;
    for (const auto& [id, entry] : ledger.AsObject()) {
      const Json* effect = IsPayment(id) ? entry["effect"].Find(store) : nullptr;
      if (!effect || !effect->IsObject() || LedgerHolds(older, id, entry)) continue;
      for (const auto& [member, change] : effect->AsObject()) {
        const Json* value = map.Find(member);
        if (!Fits(value, change)) continue;
        map.Set(member, change.Has("set") ? SetOn(value, change)
                                          : Added(value, change["add"], store, member));
        ++kept;
      }
    }
    if (kept == 0) continue;
    engine::Log::Warning(
        "The good copy of \"{}\" lacked payments that the ledger holds: {} of their "
        "changes are made again",
        store, kept);
    engine::Prefs::SetString(store, map.Dump());
  }
}

namespace {

bool IsTaken(const TakenMembers& taken, const std::string& store, const std::string& member) {
  const auto took = taken.find(store);
  return took != taken.end() &&
         (took->second.empty() || std::ranges::count(took->second, member) > 0);
}

}  // namespace

Json PaymentsWithChanges() {
  Json ids = Json::Array{};
  const Json ledger = LocalLedger();
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (IsPayment(id) && entry["effect"].IsObject()) ids.Add(id);
  }
  return ids;
}

void KeepOwnPaymentsOnTaken(const Json& serversLedger, const TakenMembers& taken,
                            const Json& paid) {
  if (taken.empty() || !serversLedger.IsObject() || !paid.IsArray()) return;
  const Json ledger = LocalLedger();
  std::map<std::string, Json> changed;
  int made = 0;
  for (const Json& paidId : paid.AsArray()) {
    const std::string id = paidId.Text();
    const Json* entry = ledger.Find(id);
    if (!entry || !(*entry)["effect"].IsObject() || LedgerHolds(serversLedger, id, *entry)) {
      continue;
    }
    for (const auto& [store, members] : (*entry)["effect"].AsObject()) {
      if (!members.IsObject()) continue;
      for (const auto& [member, change] : members.AsObject()) {
        if (!IsTaken(taken, store, member)) continue;
        auto [at, isNew] = changed.try_emplace(store);
        if (isNew) at->second = Json::TryParse(engine::Prefs::GetString(store)).value_or(Json{});
        Json& map = at->second;
        if (!map.IsObject() || !Fits(map.Find(member), change)) continue;
        map.Set(member, change.Has("set") ? SetOn(map.Find(member), change)
                                          : Added(map.Find(member), change["add"], store, member));
        ++made;
      }
    }
  }
  if (made == 0) return;
  engine::Log::Warning(
      "The server's copy lacked payments that the ledger holds: {} of their changes are made "
      "again on the members taken from it",
      made);
  for (const auto& [store, map] : changed) {
    if (map.IsObject()) engine::Prefs::SetString(store, map.Dump());
  }
}

void KeepServersPaymentsOnTaken(const Json& serversLedger, const TakenMembers& taken) {
  if (taken.empty() || !serversLedger.IsObject()) return;
  const auto isTaken = [&](const std::string& store, const std::string& member) {
    return IsTaken(taken, store, member);
  };
  Json ledger = LocalLedger();
  int recorded = 0;
  for (const auto& [id, stored] : serversLedger.AsObject()) {
    if (!IsPayment(id)) continue;
    const Json entry = EntryOf(stored);
    const Json& effect = entry["effect"];
    if (LedgerHolds(ledger, id, entry) || !effect.IsObject()) continue;
    // One that changed none of the members taken is granted whole, as any the save lacks.
    const bool changedTaken = std::ranges::any_of(effect.AsObject(), [&](const auto& store) {
      return store.second.IsObject() &&
             std::ranges::any_of(store.second.AsObject(), [&](const auto& member) {
               return isTaken(store.first, member.first);
             });
    });
    if (!changedTaken) continue;
    // The members taken from the server's copy hold what it gave already: granted again, they
    // would hold it twice. The others are given what it changed of them.
    for (const auto& [store, members] : effect.AsObject()) {
      Json map = Json::TryParse(engine::Prefs::GetString(store)).value_or(Json{});
      if (!members.IsObject() || !map.IsObject()) continue;
      bool changed = false;
      for (const auto& [member, change] : members.AsObject()) {
        const Json* value = map.Find(member);
        if (isTaken(store, member) || !Fits(value, change)) continue;
        map.Set(member, change.Has("set") ? SetOn(value, change)
                                          : Added(value, change["add"], store, member));
        changed = true;
      }
      if (changed) engine::Prefs::SetString(store, map.Dump());
    }
    ledger.Set(id, entry);
    AddChangedKey(kLedgerKey, id, entry);
    ++recorded;
  }
  if (recorded == 0) return;
  engine::Log::Warning(
      "{} payments of the server's copy are on the members taken from it, and are recorded",
      recorded);
  KeepLedger(std::move(ledger));
}

bool LedgerReads(std::string_view text) {
  if (const auto map = Json::TryParse(text)) return map->IsObject();
  return IsIdList(text);
}

Json LedgerOf(std::string_view text) {
  Json::Object entries;
  if (const auto map = Json::TryParse(text); map && map->IsObject()) {
    // Each id once already, as the text is read.
    for (const auto& [id, kept] : map->AsObject()) {
      if (IsPayment(id)) entries.emplace_back(id, EntryOf(kept));
    }
    if (const Json* folded = map->Find(kFolded)) {
      Json lines = FoldedOf(*folded);
      if (lines.Size() > 0) entries.emplace_back(kFolded, std::move(lines));
    }
    return entries;
  }
  // Damaged: no entry of it can be told from a fragment. The caller takes it for a hole.
  if (!IsIdList(text)) return entries;
  Json ledger = Json::Object{};
  // A save from before the ledger travelled kept only the ids, comma by comma. Their packs are
  // on that save already, and with no product they are never granted again.
  std::istringstream list{std::string{text}};
  for (std::string id; std::getline(list, id, ',');) {
    if (IsPayment(id)) ledger.Set(id, EntryOf(Json{}));
  }
  return ledger;
}

void CheckLedger() {
  const std::string text = engine::Prefs::GetString(kLedgerKey);
  if (LedgerReads(text)) return;
  // Set aside as it was, and gone from the save, so that no copy of the save carries it on.
  engine::Log::Error("The saved ledger of payments does not read, and has been set aside");
  engine::Prefs::SetString(fmt::format("{}.unreadable", kLedgerKey), text);
  TakeLedgerForAHole();
}

void TakeLedgerForAHole() {
  engine::Prefs::DeleteKey(kLedgerKey);
  engine::Prefs::DeleteKey(kOwnLineKey);
  NoteUnread(kLedgerKey, {});
}

void StartNewLine() { engine::Prefs::DeleteKey(kOwnLineKey); }

Json LocalLedger() {
  CheckLedger();
  return LedgerOf(engine::Prefs::GetString(kLedgerKey));
}

size_t FoldedCount(const Json& ledger) {
  size_t count = 0;
  if (const Json* folded = ledger.Find(kFolded)) {
    for (const auto& [line, fold] : folded->AsObject()) count += fold["n"].AsInt64();
  }
  return count;
}

bool IsInLedger(std::string_view transactionId) { return LocalLedger().Has(transactionId); }

bool LedgerHolds(const Json& ledger, std::string_view id, const Json& entry) {
  if (ledger.Has(id)) return true;
  const Json& line = entry["o"];
  return line.IsString() && entry["n"].IsInt() &&
         entry["n"].AsInt64() <= FoldedThrough(ledger, line.AsString());
}

void NotePayment(std::string_view transactionId, std::string_view storeId,
                 const std::function<void()>& grant) {
  const std::string line = OwnLine();
  Record(transactionId,
         Json::Object{{"product", storeId}, {"o", line}, {"n", NextInLine(LocalLedger(), line)}},
         grant);
}

void NoteLackedPayment(const LackedPayment& payment, const std::function<void()>& grant) {
  if (!payment.id.empty()) {
    Json entry = Json::Object{{"product", payment.product}};
    if (!payment.line.empty()) {
      entry.Set("o", payment.line);
      entry.Set("n", payment.number);
    }
    return Record(payment.id, std::move(entry), grant);
  }
  if (!payment.product.empty()) grant();
  Json ledger = LocalLedger();
  TakeFold(ledger, payment);
  KeepLedger(std::move(ledger));
}

void CarryPaymentsWithTheirEffects() {
  if (!IsNeedSync()) return;
  const Json ledger = LocalLedger();
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (!IsPayment(id) || !entry["effect"].IsObject() || IsChangeLogged(kLedgerKey, id)) continue;
    const bool isCarried = std::ranges::any_of(entry["effect"].AsObject(), [](const auto& store) {
      return store.second.IsObject() &&
             std::ranges::any_of(store.second.AsObject(), [&store](const auto& member) {
               return IsChangeLogged(store.first, member.first);
             });
    });
    if (isCarried) AddChangedKey(kLedgerKey, id, entry);
  }
}

std::string FilledLedger(std::string_view server, int userId, const Json& save) {
  const bool acknowledged = HasAcknowledgedCopy(userId);
  Json filled = acknowledged ? AcknowledgedLedger(userId) : LedgerOf(server);
  // The server's ledger holds what the other device paid for since they parted, which this save
  // never got: recorded here, those packs would be lost on whichever save is kept. Left out, they
  // explain the server's numbers when the saves are weighed, and are granted on hers if she keeps
  // it.
  if (!acknowledged) {
    for (const std::string& id : LackedByNumbers(filled, save)) {
      engine::Log::Info("The payment {} is on the server's save and not on this one", id);
      filled.Remove(id);
    }
  }
  // On this save already: only the record of them is added. Those recorded since the hole are in
  // the ledger; those granted before it, and not acknowledged, in the second record.
  for (const Json& since : {LocalLedger(), PaidSince()}) {
    for (const LackedPayment& payment : LackedPayments(filled, since, Json::Object{})) {
      if (payment.id.empty()) {
        TakeFold(filled, payment);
      } else {
        filled.Set(payment.id, since[payment.id]);
      }
    }
  }
  return filled.Dump();
}

Json PaidSinceRecord() { return PaidSince(); }

void TrimPaidSince() {
  if (engine::Prefs::HasKey(kPaidSinceKey)) {
    KeepPaidSince(PaidSince(), AcknowledgedLedger(DataLoginUtils::SyncUserId()));
  }
}

std::vector<LackedPayment> LackedPayments(const Json& kept, const Json& other,
                                          const Json& acknowledged) {
  std::vector<LackedPayment> lacked;
  if (!other.IsObject()) return lacked;
  for (const auto& [id, stored] : other.AsObject()) {
    if (!IsPayment(id)) continue;
    const Json entry = EntryOf(stored);
    // What both had when they parted is on the kept save already, whatever its ledger says.
    const std::string product = entry["product"].Text();
    if (LedgerHolds(kept, id, entry) || LedgerHolds(acknowledged, id, entry) || product.empty()) {
      continue;
    }
    lacked.push_back({.id = id,
                      .product = product,
                      .line = entry["o"].Text(),
                      .number = entry["n"].IsInt() ? entry["n"].AsInt64() : 0,
                      .effect = entry["effect"]});
  }
  if (const Json* folded = other.Find(kFolded)) {
    const Json lines = FoldedOf(*folded);
    for (const auto& [line, fold] : lines.AsObject()) {
      LackedInFold(line, fold, kept, acknowledged, lacked);
    }
  }
  return lacked;
}

}  // namespace game::DataSyncUtils
