#include <algorithm>
#include <sstream>

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// What a payment changed matters only to a device that has not heard of it yet. The ledger goes
/// whole in one store, which the server takes only up to a size, so only the newest payments keep
/// theirs: a device that has been away for more than these is asked, as it was before it could
/// tell a purchase from progress, and is still granted every pack.
constexpr size_t kEffectsKept = 32;

/// One entry as this game writes it, whatever form an older save kept it in: a bare product
/// becomes one without an effect, and anything else one without a product either.
Json EntryOf(const Json& kept) {
  if (kept.IsObject()) {
    Json entry = Json::Object{{"product", kept["product"].IsString() ? kept["product"] : Json{""}}};
    if (kept["effect"].IsObject()) entry.Set("effect", kept["effect"]);
    if (kept["at"].IsInt()) entry.Set("at", kept["at"]);
    return entry;
  }
  return Json::Object{{"product", kept.IsString() ? kept : Json{""}}};
}

/// Drops the effects of all but the `kEffectsKept` newest payments, and logs the entries changed.
void KeepNewestEffects(Json& ledger) {
  std::vector<std::pair<int64_t, std::string>> dated;
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (entry.Has("effect"))
      dated.emplace_back(entry["at"].IsInt() ? entry["at"].AsInt64() : 0, id);
  }
  if (dated.size() <= kEffectsKept) return;
  std::ranges::sort(dated);
  dated.resize(dated.size() - kEffectsKept);
  for (const auto& [at, id] : dated) {
    Json& entry = ledger.Ensure(id);
    entry.Remove("effect");
    AddChangedKey(kLedgerKey, id, entry);
  }
}

}  // namespace

Json LedgerOf(std::string_view text) {
  if (const auto map = Json::TryParse(text); map && map->IsObject()) {
    Json::Object entries;  // Each id once already, as the text is read.
    for (const auto& [id, kept] : map->AsObject()) {
      if (!id.empty()) entries.emplace_back(id, EntryOf(kept));
    }
    return entries;
  }
  Json ledger = Json::Object{};
  // A save from before the ledger travelled kept only the ids, comma by comma. Their packs are
  // on that save already, and with no product they are never granted again.
  std::istringstream list{std::string{text}};
  for (std::string id; std::getline(list, id, ',');) {
    if (!id.empty()) ledger.Set(id, EntryOf(Json{}));
  }
  return ledger;
}

Json LocalLedger() { return LedgerOf(engine::Prefs::GetString(kLedgerKey)); }

bool IsInLedger(std::string_view transactionId) { return LocalLedger().Has(transactionId); }

void NotePayment(std::string_view transactionId, std::string_view storeId,
                 const std::function<void()>& grant) {
  // The other device learns from this what the payment changed, so that a save that differs from
  // the one it last heard of by a purchase alone is not taken for one with progress to choose.
  const Json before = WholeSaveStores();
  grant();
  const Json entry = Json::Object{{"product", storeId},
                                  {"effect", EffectBetween(before, WholeSaveStores())},
                                  {"at", engine::WallClock::UtcNow().ticks}};
  Json ledger = LocalLedger();
  ledger.Set(transactionId, entry);
  AddChangedKey(kLedgerKey, transactionId, entry);
  KeepNewestEffects(ledger);
  engine::Prefs::SetString(kLedgerKey, ledger.Dump());
}

std::vector<std::pair<std::string, std::string>> LackedPayments(const Json& kept, const Json& other,
                                                                const Json& acknowledged) {
  std::vector<std::pair<std::string, std::string>> lacked;
  if (!other.IsObject()) return lacked;
  for (const auto& [id, entry] : other.AsObject()) {
    // What both had when they parted is on the kept save already, whatever its ledger says.
    const std::string product = EntryOf(entry)["product"].Text();
    if (kept.Has(id) || acknowledged.Has(id) || product.empty()) continue;
    lacked.emplace_back(id, product);
  }
  return lacked;
}

}  // namespace game::DataSyncUtils
