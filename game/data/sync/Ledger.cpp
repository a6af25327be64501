#include <algorithm>
#include <sstream>

#include "engine/storage/Prefs.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

}  // namespace

Json LedgerOf(std::string_view text) {
  if (const auto map = Json::TryParse(text); map && map->IsObject()) return *map;
  // A save from before the ledger travelled kept only the ids, comma by comma. Their packs are
  // on that save already, and with no product they are never granted again.
  Json ledger = Json::Object{};
  std::istringstream list{std::string{text}};
  for (std::string id; std::getline(list, id, ',');) {
    if (!id.empty()) ledger.Set(id, "");
  }
  return ledger;
}

Json LocalLedger() { return LedgerOf(engine::Prefs::GetString(kLedgerKey)); }

bool IsInLedger(std::string_view transactionId) { return LocalLedger().Has(transactionId); }

void RecordInLedger(std::string_view transactionId, std::string_view storeId) {
  Json ledger = LocalLedger();
  ledger.Set(transactionId, storeId);
  engine::Prefs::SetString(kLedgerKey, ledger.Dump());
  AddChangedKey(kLedgerKey, transactionId, storeId);
}

std::vector<std::pair<std::string, std::string>> LackedPayments(const Json& kept, const Json& other,
                                                                const Json& acknowledged) {
  std::vector<std::pair<std::string, std::string>> lacked;
  if (!other.IsObject()) return lacked;
  for (const auto& [id, storeId] : other.AsObject()) {
    // What both had when they parted is on the kept save already, whatever its ledger says.
    if (kept.Has(id) || acknowledged.Has(id) || storeId.Text().empty()) continue;
    lacked.emplace_back(id, storeId.Text());
  }
  return lacked;
}

}  // namespace game::DataSyncUtils
