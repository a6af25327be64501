#include <algorithm>
#include <sstream>

#include "engine/storage/Prefs.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// One entry as this game writes it, whatever form an older save kept it in: a bare product
/// becomes one without an effect, and anything else one without a product either.
Json EntryOf(const Json& kept) {
  if (kept.IsObject()) {
    Json entry = Json::Object{{"product", kept["product"].IsString() ? kept["product"] : Json{""}}};
    if (kept["effect"].IsObject()) entry.Set("effect", kept["effect"]);
    return entry;
  }
  return Json::Object{{"product", kept.IsString() ? kept : Json{""}}};
}

}  // namespace

Json LedgerOf(std::string_view text) {
  Json ledger = Json::Object{};
  if (const auto map = Json::TryParse(text); map && map->IsObject()) {
    for (const auto& [id, kept] : map->AsObject()) {
      if (!id.empty()) ledger.Set(id, EntryOf(kept));
    }
    return ledger;
  }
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
  const Json entry =
      Json::Object{{"product", storeId}, {"effect", EffectBetween(before, WholeSaveStores())}};
  Json ledger = LocalLedger();
  ledger.Set(transactionId, entry);
  engine::Prefs::SetString(kLedgerKey, ledger.Dump());
  AddChangedKey(kLedgerKey, transactionId, entry);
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
