#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"

namespace game::DataSyncUtils {
namespace {

using engine::Json;

/// 1 from the start at which the save was begun anew until the server's account has been heard.
/// Never pushed, and kept through a pull.
constexpr char kBegunAnewKey[] = "SyncBegunAnew";
/// 1 from the start at which an older state of the save was restored until the login has weighed
/// it against the server's. Never pushed, and kept through a pull.
constexpr char kRestoredKey[] = "SyncRestored";

}  // namespace

void NoteBegunAnew() { engine::Prefs::SetInt(kBegunAnewKey, 1); }

bool IsBegunAnew() { return engine::Prefs::GetInt(kBegunAnewKey) == 1; }

void ForgetBegunAnew() { engine::Prefs::DeleteKey(kBegunAnewKey); }

void NoteRestored() {
  engine::Prefs::SetInt(kRestoredKey, 1);
  StartNewLine();
}

bool IsRestored() { return engine::Prefs::GetInt(kRestoredKey) == 1; }

void ForgetRestored() { engine::Prefs::DeleteKey(kRestoredKey); }

bool HasMadeBeyond(std::string_view allDatas) {
  // Payments are no progress to choose between: whichever save is kept is granted what it lacks
  // of the other's ledger.
  const Json save = Json::TryParse(allDatas).value_or(Json{});
  const auto member = [&](const std::string& store, const char* name) {
    return Json::TryParse(save[store].Text()).value_or(Json{})[name].IntOr(0);
  };
  // What she won since is hers only where it goes past the account: the first levels that a new
  // save plays again, the account holds already.
  DataManager& data = DataManager::GetInstance();
  if (data.GetDataCurrency().TotalStars > member("cr_i", "total_stars")) return true;
  return std::ranges::any_of(GameConstan::lstIdWorldMap, [&](int world) {
    return data.GetWorldmapLevels(world) > member(fmt::format("world{}_i", world), "unlock");
  });
}

}  // namespace game::DataSyncUtils
