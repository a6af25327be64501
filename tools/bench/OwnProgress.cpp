#include <fmt/format.h>

#include <climits>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveDatabase.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"
#include "tools/drive/StageSetup.h"

namespace tools {
namespace {

namespace Sync = game::DataSyncUtils;

constexpr int kSamples = 200;
constexpr int kPayments = 200;

game::DataManager& Save() { return game::DataManager::GetInstance(); }

/// The save of a player who has played it all, every stage of both worlds won, every upgrade of
/// every restaurant bought, her achievements counted, and who has paid often.
void FillTheLargestSave() {
  using game::GameData::CapLevel;
  PrepareSaveFor({2, CapLevel(2, INT_MAX), 3});
  for (const int world : game::GameConstan::lstIdWorldMap) {
    for (int level = 1; level <= CapLevel(world, INT_MAX); ++level) {
      Save().SetLevelStage(world, level, 3);
    }
  }
  for (const int restaurant : game::GameConstan::lstIdRestaurant) {
    for (int item = 1; item <= 40; ++item) Save().SetItemUpgradeData(restaurant, item, 3);
  }
  auto& achievements = game::DataManager::GetDataModel().achievement;
  for (int id = 1; id <= 60; ++id) {
    achievements.SetScoreAchiment(id, id * 37);
    achievements.SetLevelDoneAchiment(id, id % 5);
  }
  for (int n = 1; n <= kPayments; ++n) {
    Sync::NotePayment(fmt::format("GPA.3372-4417-0821-{:05}", n), "com.brisklark.plumtoast.combo01",
                      [] {
                        auto& wallet = Save().GetDataCurrency();
                        wallet.Gems += 30;
                        wallet.CountPurchase = wallet.CountPurchase + 1;
                        wallet.TotalPurchases = wallet.TotalPurchases + 1.99f;
                        wallet.NoAds = "ok";
                      });
  }
}

double Median(const std::function<void()>& work) {
  std::vector<double> samples;
  for (int n = 0; n < kSamples; ++n) samples.push_back(Milliseconds(work));
  return Rounded(Percentile(samples, 0.5));
}

/// What `HasProgressOfItsOwn`, which each push asks, costs on the largest save, against the
/// acknowledged copy of it: with nothing of her own, where it reads every member, and with the
/// payments since that it must leave out. Beside it, what the whole save as a text costs alone.
void MeasureOwnProgress(Json& figures) {
  const Files::TemporaryFolder data;
  Driver driver{{.launch = {.dataFolder = data.Path()}}};
  game::DataLoginUtils::SetSyncUserId(7);
  FillTheLargestSave();
  Sync::TakeAcknowledged(Sync::AcknowledgedAfter(Sync::ToJson(), true));
  if (Sync::HasProgressOfItsOwn()) throw std::runtime_error{"The copy does not match the save"};
  figures.Set("own_progress_save_chars", static_cast<int64_t>(Sync::ToJson().size()));
  figures.Set("own_progress_ledger_chars", static_cast<int64_t>(Sync::LocalLedger().Dump().size()));
  figures.Set("own_progress_ms", Median([] { Sync::HasProgressOfItsOwn(); }));
  figures.Set("whole_save_stores_ms", Median([] { Sync::WholeSaveStores(); }));
  for (int n = 1; n <= 3; ++n) {
    Sync::NotePayment(fmt::format("GPA.3372-4417-0822-{:05}", n), "com.brisklark.plumtoast.gem01",
                      [] { Save().GetDataCurrency().Gems += 20; });
  }
  figures.Set("note_payment_ms", Median([] {
                Sync::NotePayment("GPA.3372-4417-0823-00001", "com.brisklark.plumtoast.gem01",
                                  [] {});
              }));
  if (Sync::HasProgressOfItsOwn()) throw std::runtime_error{"A payment was taken for progress"};
  figures.Set("own_progress_with_payments_ms", Median([] { Sync::HasProgressOfItsOwn(); }));
  // The weighing at a login that would pull: against the copy, and, with none, member by member
  // against the server's save, here the same as the device's.
  const std::string server = Sync::WholeSaveStores().Dump();
  figures.Set("weigh_ms", Median([&] { Sync::Weigh(server, 7, Json{}); }));
  Sync::ForgetAcknowledged();
  figures.Set("weigh_by_content_ms", Median([&] { Sync::Weigh(server, 7, Json{}); }));
  // Acknowledged again, as the server's answer to a push leaves it. The payment noted over and
  // over above took a new number in its line each time and left the line broken, so that nothing
  // of it folds any more: these go in a line of their own, as a device's next start would begin.
  Sync::TakeAcknowledged(Sync::AcknowledgedAfter(Sync::ToJson(), true));
  engine::Prefs::DeleteKey("SyncLedgerLine");
  // A payment the server has not acknowledged yet, as each purchase offline writes it: the ledger,
  // and the second record of what the acknowledged copy lacks, weighed against that copy.
  int fresh = 0;
  figures.Set("note_new_payment_ms", Median([&] {
                Sync::NotePayment(fmt::format("GPA.3372-4417-0824-{:05}", ++fresh),
                                  "com.brisklark.plumtoast.gem01",
                                  [] { Save().GetDataCurrency().Gems += 20; });
              }));
  figures.Set("paid_since_chars",
              static_cast<int64_t>(engine::Prefs::GetString("SyncPaidSince").size()));
  figures.Set("trim_paid_since_ms", Median([] { Sync::TrimPaidSince(); }));
}

const Benchmark kOwnProgress{"own_progress", MeasureOwnProgress};

/// What the save file costs on the largest save: every row of it written in one transaction (as
/// the first write after a start, or a pull, leaves it), a frame as play leaves most (a store and
/// the mark beside it), the whole of it read, as a start does, and its good copy taken, with every
/// row's digest checked so that no damage gets into it.
void MeasureSaveWrite(Json& figures) {
  const Files::TemporaryFolder data;
  Driver driver{{.launch = {.dataFolder = data.Path()}}};
  FillTheLargestSave();
  engine::PrefChanges whole;
  size_t bytes = 0;
  for (const std::string& key : engine::Prefs::Keys()) {
    whole[key] = engine::Prefs::Get(key);
    bytes += key.size() + engine::Prefs::GetString(key).size();
  }
  figures.Set("save_rows", static_cast<int64_t>(whole.size()));
  figures.Set("save_chars", static_cast<int64_t>(bytes));
  const Files::TemporaryFolder scratch;
  engine::SaveDatabase file{scratch / "save.db", engine::SaveDatabase::IfBlank::Create};
  figures.Set("save_write_whole_ms", Median([&] { file.Write(whole); }));
  const engine::PrefChanges frame = {{"cr_i", whole.at("cr_i")},
                                     {"SyncUnpushed", engine::Prefs::Value{1}}};
  figures.Set("save_write_frame_ms", Median([&] { file.Write(frame); }));
  figures.Set("save_read_ms", Median([&] { file.ReadAll(); }));
  figures.Set("save_good_copy_ms", Median([&] { file.Snapshot(scratch / "save.good.db"); }));
}

const Benchmark kSaveWrite{"save_write", MeasureSaveWrite};

}  // namespace
}  // namespace tools
