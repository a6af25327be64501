#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/data/MailGiftGrant.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/APIServerManager.h"
#include "game/online/ChooseDataController.h"
#include "game/online/EventManager.h"
#include "game/online/Protocols.h"
#include "game/online/Replies.h"
#include "game/startup/SaveToast.h"
#include "game/store/StorePacks.h"
#include "game/ui/popup/UIController.h"

namespace game {

namespace Login = DataLoginUtils;

namespace {

constexpr std::string_view kSyncTimer = "DoSyncData";

/// Grants on the save kept what it lacks of the payments of the other, and notes them in its
/// ledger with what they changed on it: in the frame of the choice or the pull, so in one commit
/// with it, once whenever a kill comes. The pack is shown as one delivered, so that she sees it
/// come and the bars count it. True if anything was granted.
bool GrantLacked(const std::vector<DataSyncUtils::LackedPayment>& lacked) {
  bool isGranted = false;
  for (const DataSyncUtils::LackedPayment& payment : lacked) {
    if (!payment.product.empty()) {
      Log::Info("The payment {} for {} is granted on the save kept",
                payment.id.empty() ? "of line " + payment.line : payment.id, payment.product);
      isGranted = true;
    }
    DataSyncUtils::NoteLackedPayment(payment, [&payment] {
      if (payment.product.starts_with(MailGiftGrant::kClaimProduct)) {
        MailGiftGrant::GrantClaimed(payment.product);
      } else {
        StorePacks::GrantUnasked(payment.product, payment.effect);
      }
    });
  }
  return isGranted;
}

/// What both sides held of the ledger when they parted, which either holds already whatever its
/// ledger says: the acknowledged copy's, less what the server's save no longer holds. A payment
/// that the server acknowledged and lacks now was lost there, by a backup restored or a save
/// pushed over it, and its save lacks what the payment gave, whether or not its store versions
/// or clocks show the loss: so it is granted on a save pulled from it.
Json PartedLedger(const std::string& allDatas, int userId) {
  const Json parted = DataSyncUtils::AcknowledgedLedger(userId);
  const Json theirs = DataSyncUtils::LedgerOf(
      Json::TryParse(allDatas).value_or(Json{})[DataSyncUtils::kLedgerKey].Text());
  Json kept = Json::Object{};
  for (const auto& [id, entry] : parted.AsObject()) {
    if (id == DataSyncUtils::kFoldedPayments) continue;
    if (DataSyncUtils::LedgerHolds(theirs, id, entry)) kept.Set(id, entry);
  }
  // Of each line folded on both, the shorter fold: what lies beyond it the server lost.
  const Json* folded = parted.Find(DataSyncUtils::kFoldedPayments);
  const Json* theirFolds = theirs.Find(DataSyncUtils::kFoldedPayments);
  if (!folded || !theirFolds) return kept;
  Json folds = Json::Object{};
  for (const auto& [line, fold] : folded->AsObject()) {
    const Json* their = theirFolds->Find(line);
    if (their) folds.Set(line, (*their)["n"].AsInt64() < fold["n"].AsInt64() ? *their : fold);
  }
  if (folds.Size() > 0) kept.Set(DataSyncUtils::kFoldedPayments, std::move(folds));
  return kept;
}

/// The two saves in brief look alike: the player could not tell what she chooses between.
bool LookAlike(const StorageData& local, const StorageData& server) {
  return local.playerGem == server.playerGem && local.levelId == server.levelId &&
         local.mapId == server.mapId && local.coins == server.coins;
}

/// Neither over a level nor over a scene that a load is about to replace.
bool CanShowTheChoice() {
  return Scenes::ActiveIndex() != GameConstan::id_MainScene && !Scenes::IsLoading();
}

/// Codes that say the server was not reached, or not in a state to answer, or that this device
/// asks too often: asked again at once, it would be refused again.
bool IsBackOffCode(int64_t code) {
  return code == 0 || code == 404 || code == 408 || code == 429 || code == 502 || code == 504;
}

}  // namespace

void APIServerManager::NeedFullPush() {
  Login::SyncAllDatas = 1;
  ++fullPushMark;
}

void APIServerManager::NeedForcedPush() {
  Login::SyncForceLastDeviceId = 1;
  ++forcedPushMark;
}

bool APIServerManager::IsPushing() const { return IsTimerRunning(kSyncTimer); }

void APIServerManager::DoSyncAfterSeconds() {
  if (IsTimerRunning(kSyncTimer) || isRetryPushData) return;
  // A game that ended with changes the server never confirmed sends the whole save first: the
  // log of them went with it. So does one that has never heard what its server holds: the
  // server may never have had it, or may know this device under another id.
  // So does one that keeps no copy of what the server holds: a lite push cannot tell it one.
  if (!std::exchange(earlierRunChecked, true) &&
      (DataSyncUtils::UnpushedBeforeThisRun() || !DataSyncUtils::KnowsServerVersions() ||
       !DataSyncUtils::HasAcknowledgedCopy(Login::SyncUserId()))) {
    NeedFullPush();
  }
  StartTimer(kSyncTimer, 0, APIConstants::DEFAULT_TIME_SCHEDULE, [this] { DoSyncData(); });
}

void APIServerManager::StopSyncAfterSeconds() {
  CancelTimer(kSyncTimer);
  // Left set, the back-off would keep the next start of the push from doing anything.
  ResetRetryPushData();
}

void APIServerManager::ResetRetryPushData() {
  pushDataRetryTimes = 0;
  isRetryPushData = false;
}

void APIServerManager::DoSyncData() {
  if (Login::SyncLoginType == Login::kNotLoggedIn) return;
  // No account to push to yet, or not yet the one that the player is choosing: the log waits.
  if (Login::SyncUserId() == 0 || IsChooseData || Login::SyncChoiceOpen.Exists()) return;
  if (!GameConstan::HasInternet()) {
    NeedFullPush();
    // In back-off no reply will come to end it, so the next try is scheduled here.
    if (isRetryPushData) DoRetryPushData();
    return;
  }
  // One push at a time: two on their way may reach the server in either order, and the older one
  // would take back the newer one's changes. What changes meanwhile stays in the log for the next.
  if (pushesInFlight > 0 || readingServersCopy) return;
  if (DataSyncUtils::HasUnread()) return TakeServersCopy();
  if (DataSyncUtils::IsRestored()) return WeighRestored();
  if (Login::SyncForceLastDeviceId == 1) {
    SendAPIPushData(true, 1);
  } else if (Login::SyncAllDatas == 1) {
    // The whole save replaces the server's: what another device put there since must be read
    // first, or it would be gone from every copy.
    return ReadServersSave(&APIServerManager::OnReadBeforeFullPush);
  } else if (DataSyncUtils::IsNeedSync()) {
    SendAPIPushData(false, 0);
  }
  DataSyncUtils::ClearSyncDatas();
}

void APIServerManager::SendAPIPushData(bool allData, int forceLastDeviceId) {
  // Her progress is counted on the save's clock as it leaves, so that a server that goes back to
  // a backup shows as one that lacks it, and another device's progress as the server's own.
  if (DataSyncUtils::HasProgressOfItsOwn()) DataSyncUtils::StampProgress();
  if (!allData) DataSyncUtils::CarryPaymentsWithTheirEffects();
  Json stores = Json::TryParse(allData ? DataSyncUtils::ToJson() : DataSyncUtils::ToJsonLite())
                    .value_or(Json::Object{});
  // A refused store that changed since goes again, whole, since the server holds no part of what
  // it refused.
  if (!allData && std::ranges::any_of(stores.AsObject(), [&](const auto& store) {
        return refusedStores.contains(store.first);
      })) {
    allData = true;
    stores = Json::TryParse(DataSyncUtils::ToJson()).value_or(Json::Object{});
  }
  // A full push reads every store, and one may have turned out not to read just now.
  if (DataSyncUtils::HasUnread()) return NeedFullPush();
  Push push{.full = allData,
            .forceLastDeviceId = forceLastDeviceId,
            .fullMark = fullPushMark,
            .forcedMark = forcedPushMark,
            .saved = Prefs::MarkChanges()};
  if (allData) LeaveOutRefused(stores, push);
  for (const auto& [store, change] : stores.AsObject()) push.carried.push_back(store);
  push.data = stores.Dump();
  push.acknowledged = DataSyncUtils::AcknowledgedAfter(push.data, allData);
  ++pushesInFlight;
  StartRoutine(PushOnceSaved(std::move(push)));
}

void APIServerManager::LeaveOutRefused(Json& stores, Push& push) const {
  Json::Object kept;
  for (const auto& [store, change] : stores.AsObject()) {
    const size_t text = std::hash<std::string>{}(change["ch"].Text());
    const auto refused = refusedStores.find(store);
    if (refused != refusedStores.end() && refused->second == text) {
      push.leftOut = true;
      continue;
    }
    push.texts.emplace(store, text);
    kept.emplace_back(store, change);
  }
  stores = std::move(kept);
}

// The server must never hold what this device could still lose. Were a push to leave before the
// disk held what it carries, a game killed in between would start again from an older save and
// push that whole, taking back from the server what it had been given.
Routine APIServerManager::PushOnceSaved(Push push) {
  const auto isSaved = [mark = push.saved] { return Prefs::IsSaved(mark); };
  co_await Until(isSaved);
  const APIPushData request{std::exchange(push.data, {}), push.forceLastDeviceId};
  SendPostAPI(request, Weak([this, push](APIResultBase& reply) {
                --pushesInFlight;
                OnPush(reply, push);
              }),
              Weak([this](int64_t code, const std::string& error) {
                --pushesInFlight;
                Log::Info("The push failed with {}: {}", code, error);
                OnPushFailed(code);
              }));
}

void APIServerManager::OnPush(APIResultBase& reply, const Push& sent) {
  auto* push = dynamic_cast<APIPushDataResult*>(&reply);
  if (!push) return DoSyncAfterSeconds();
  if (!push->IsSucessRequest() && push->showChoicePopup != 1 && push->needReLogin != 1) {
    return OnPushRefused(*push, sent);
  }
  ResetRetryPushData();
  if (push->IsSucessRequest()) {
    for (const std::string& store : sent.carried) refusedStores.erase(store);
    // A mark set after this push left is for a later one: a lite push that overtakes a failed
    // full one must not take it away.
    if (sent.forceLastDeviceId == 1 && sent.forcedMark == forcedPushMark) {
      Login::SyncForceLastDeviceId = 0;
    }
    if (sent.full && sent.fullMark == fullPushMark) Login::SyncAllDatas = 0;
    Login::SetSyncLastTime(push->lastTimeSync);
    // What it holds now is what this device measures its own progress against.
    DataSyncUtils::TakeAcknowledged(sent.acknowledged);
    // A server that lost writes, went back to a backup, or took this push on a copy that another
    // device wrote to: it is sent the whole save, once its copy has been read and weighed.
    if (push->storeVersions) {
      if (DataSyncUtils::IsAsLastAnswered(*push->storeVersions, sent.carried)) {
        DataSyncUtils::TakeServerVersions(*push->storeVersions);
      } else {
        NeedFullPush();
      }
    }
    // What the server refused is still this device's alone.
    if (pushesInFlight == 0 && !DataSyncUtils::IsNeedSync() && Login::SyncAllDatas == 0 &&
        Login::SyncForceLastDeviceId == 0 && !sent.leftOut && refusedStores.empty()) {
      MarkPushedIfAcknowledged();
    }
    return DoSyncAfterSeconds();
  }
  if (push->showChoicePopup == 1) return StopSyncAfterSeconds();
  DoLogin();
  StopSyncAfterSeconds();
}

// Nothing is unpushed only when the server holds what the save does, member by member: a change
// that reached the save by a way that the log did not see would otherwise never be pushed.
void APIServerManager::MarkPushedIfAcknowledged() {
  const std::string unpushed = DataSyncUtils::UnacknowledgedMember();
  if (unpushed.empty()) return DataSyncUtils::MarkPushed();
  Log::Warning("The server lacks {}, which no push carried: the whole save goes", unpushed);
  NeedFullPush();
}

// A refusal changes nothing on the server, and the same push would be refused again: so it is
// said, and the stores that the server named stay out of the pushes until they change.
void APIServerManager::OnPushRefused(const APIPushDataResult& reply, const Push& sent) {
  const std::string& store = reply.refusedStore;
  Log::Warning("The server refused the push{}: {}", store.empty() ? "" : " of " + store, reply.msg);
  if (refusalsTold.insert(reply.msg + "/" + store).second) SaveToast::Tell("Save/Refused");
  NeedFullPush();
  // Of a lite push, the store goes whole next; of a full one, the others go without it.
  const auto text = sent.texts.find(store);
  if (!store.empty() && (!sent.full || (text != sent.texts.end() && sent.carried.size() > 1))) {
    if (sent.full) refusedStores.insert_or_assign(store, text->second);
    ResetRetryPushData();
    return DoSyncAfterSeconds();
  }
  // Nothing to leave out: it is tried again in back-off, lest it be refused every few seconds.
  DoRetryPushData();
}

void APIServerManager::OnPushFailed(int64_t code) {
  NeedFullPush();
  if (IsBackOffCode(code)) return DoRetryPushData();
  ResetRetryPushData();  // Or the restart below would find the push still in back-off.
  DoSyncAfterSeconds();
}

void APIServerManager::DoRetryPushData() {
  if (!isRetryPushData && IsTimerRunning(kSyncTimer)) CancelTimer(kSyncTimer);
  StartTimer(kSyncTimer, APIConstants::RetryDelay(pushDataRetryTimes), 0, [this] { DoSyncData(); });
  isRetryPushData = true;
  ++pushDataRetryTimes;
}

// Pushed as they stand, the stand-ins of what did not read would replace the server's good copy,
// so the server's is read first. The device's login reads it without a token, whatever the kind
// of account, since the account is bound to the device, and changes nothing there.
void APIServerManager::ReadServersSave(void (APIServerManager::*then)(APIResultBase&)) {
  readingServersCopy = true;
  SendPostAPI(APILoginByDevice{}, Weak([this, then](APIResultBase& reply) {
                // Read at last: the periods come again, whatever the answer leads to.
                if (isRetryPushData) {
                  ResetRetryPushData();
                  DoSyncAfterSeconds();
                }
                (this->*then)(reply);
              }),
              Weak([this](int64_t code, const std::string& error) {
                readingServersCopy = false;  // The next period asks again.
                Log::Info("The server's save was not read, with {}: {}", code, error);
                // A server that is not there, or that says this device asks too often, is asked
                // again after a while, as a push is; in back-off no period comes, so the next try
                // is scheduled here.
                if (isRetryPushData || IsBackOffCode(code)) DoRetryPushData();
              }));
}

// A server that only lost writes holds nothing that this save lacks, and takes the whole of it.
// One that another device pushed onto since, while this device still counts as the one it last
// heard from (a backup restored, or a choice that the level put off and a restart dropped), holds
// that device's wins and payments: the two are weighed as at a choice, the side with progress
// kept and what the kept side lacks of the ledger granted on it.
void APIServerManager::OnReadBeforeFullPush(APIResultBase& reply) {
  readingServersCopy = false;
  const auto* login = dynamic_cast<APILoginResult*>(&reply);
  if (!login || !login->IsSucessRequest()) {
    if (isRetryPushData) DoRetryPushData();  // Else the next period asks again.
    return;
  }
  // A choice, a forced push or another account that came meanwhile goes its own way.
  if (IsChooseData || Login::SyncChoiceOpen.Exists() || Login::SyncAllDatas != 1 ||
      Login::SyncForceLastDeviceId == 1 || pushesInFlight > 0) {
    return;
  }
  const bool ownSave = !login->allDatas.empty() && login->userId == Login::SyncUserId();
  // A push that the server refuses drops nothing: its refusal brings the login that weighs. One
  // that it takes comes from the device it last heard from, or from one that carries the time of
  // its save; a login that offers the choice makes this device the last one.
  const bool taken = login->needPull != 1 || login->showChoicePopup == 1 ||
                     (!login->syncLastTime.empty() && login->syncLastTime == Login::SyncLastTime());
  if (ownSave && taken && DataSyncUtils::ServerHoldsBeyond(login->allDatas, login->userId)) {
    StopSyncAfterSeconds();
    return DoChooseData(login->allDatas, login->dataResponse.value_or(Json{}), {}, login->userId);
  }
  // Its answer is then counted from the copy just read.
  if (ownSave && taken && login->storeVersions) {
    DataSyncUtils::TakeServerVersions(*login->storeVersions);
  }
  SendAPIPushData(true, 0);
  DataSyncUtils::ClearSyncDatas();
}

void APIServerManager::TakeServersCopy() { ReadServersSave(&APIServerManager::OnServersCopy); }

void APIServerManager::OnServersCopy(APIResultBase& reply) {
  readingServersCopy = false;
  const auto* login = dynamic_cast<APILoginResult*>(&reply);
  const bool isRead = login && login->IsSucessRequest();
  // A server that refuses to answer has nothing to give, and the stand-ins go as they are.
  const bool taken = DataSyncUtils::TakeUnreadFromServer(isRead ? login->allDatas : "",
                                                         isRead ? login->userId : 0);
  // The log holds the stand-ins: the whole save goes instead, as it is now.
  NeedFullPush();
  if (taken) ShowPulledSave();
}

// A save that went back to an older state may be behind the server, which holds what this device
// pushed after that state. The server, which sees this device as the last one, would take the old
// state over it; so the server's save is read first and both sides are weighed against the copy
// that the server last acknowledged, as at a choice.
void APIServerManager::WeighRestored() { ReadServersSave(&APIServerManager::OnRestoredWeighed); }

void APIServerManager::OnRestoredWeighed(APIResultBase& reply) {
  readingServersCopy = false;
  const auto* login = dynamic_cast<APILoginResult*>(&reply);
  if (!login || !login->IsSucessRequest()) return;  // The next period asks again.
  // An account without a save, or another account than this save's, has nothing to weigh.
  if (login->allDatas.empty() || login->userId != Login::SyncUserId()) {
    return DataSyncUtils::ForgetRestored();
  }
  Log::Info("The save went back to an older state: it is weighed against the account's");
  StopSyncAfterSeconds();
  DoChooseData(
      login->allDatas, login->dataResponse.value_or(Json{}),
      [] { DataSyncUtils::ForgetRestored(); }, login->userId);
}

void APIServerManager::ShowPulledSave() {
  SaveToast::Tell("Save/FromServer");
  ReloadShownMap();
}

void APIServerManager::ReloadShownMap() {
  // The map on screen still shows, and would write back, what the pulled save replaced.
  if (UIMapHandle::Instance && UIController::Instance) {
    GameSetting::IDWorldMap = DataManager::GetInstance().GetNewestMapId();
    UIController::LoadingMap(GameSetting::IDWorldMap);
  }
}

bool APIServerManager::TakeServersSave(const std::string& allDatas, int userId) {
  const Json ours = DataSyncUtils::LocalLedger();
  const Json parted = PartedLedger(allDatas, userId);
  if (!DataSyncUtils::SaveData(allDatas)) return false;
  DataSyncUtils::AcknowledgePulled(allDatas, userId);
  if (GrantLacked(DataSyncUtils::LackedPayments(DataSyncUtils::LocalLedger(), ours, parted))) {
    NeedFullPush();
  }
  return true;
}

void APIServerManager::DoChooseData(const std::string& allDatas, const engine::Json& dataResponse,
                                    std::function<void()> callBack, int userId) {
  // Never over a level: its customers would walk out while she reads, and the level would end on
  // a save that is not the one it began on. Nor over a scene on its way out, such as the map that
  // a pulled save reloads: the popup would go with it. Meanwhile nothing is pushed.
  if (!CanShowTheChoice()) {
    IsChooseData = true;
    StartRoutine(ChooseAfterLevel(allDatas, dataResponse, std::move(callBack), userId));
    return;
  }
  const StorageData server = DataSyncUtils::GetServerStorageData(allDatas, dataResponse);
  const StorageData local = DataSyncUtils::GetLocalStorageData();
  IsChooseData = true;
  EventManager::RaiseBeforeChooseDataEvent();
  const Json& versions = dataResponse["store_versions"];
  const auto keepLocal = Weak([this, allDatas, callBack, versions, userId] {
    ChooseLocal(allDatas, userId, callBack, versions);
  });
  const auto keepServer = Weak([this, allDatas, callBack, versions, userId] {
    ChooseServer(allDatas, userId, callBack, versions);
  });
  // Of the same account, the choice is only for progress that conflicts, and only where she can
  // tell the two apart; otherwise the side with progress is kept, this one where it is both. A
  // save of another account, as a login with the network brings, is always hers to choose.
  if (userId == Login::SyncUserId()) {
    // Weighed here, the server's save is one that she has heard: the push of the side kept carries
    // its time, or a server that counts another device as the last one would refuse it, and the
    // login that follows would pull the side she did not keep.
    if (const Json& time = dataResponse["sync_last_time"];
        time.IsString() && !time.AsString().empty()) {
      Login::SetSyncLastTime(time.AsString());
    }
    const DataSyncUtils::Keep keep = DataSyncUtils::Weigh(allDatas, userId, versions);
    if (keep == DataSyncUtils::Keep::kLocal ||
        (keep == DataSyncUtils::Keep::kAsk && LookAlike(local, server))) {
      return ChooseLocal(allDatas, userId, callBack, versions);
    }
    if (keep == DataSyncUtils::Keep::kServer) {
      ChooseServer(allDatas, userId, callBack, versions);
      return ReloadShownMap();
    }
  }
  // Until the player chooses, even across a restart.
  Login::SyncChoiceOpen = Login::SyncLoginType == Login::kLoginByFacebook ? Login::kLoginByFacebook
                                                                          : Login::kLoginByDevice;
  const Ref<ChooseDataController> shown =
      ChooseDataController::Open(local, server, userId, keepLocal, keepServer);
  StartRoutine(ChooseAgainIfLost(shown, allDatas, dataResponse, callBack, userId));
}

Routine APIServerManager::ChooseAfterLevel(std::string allDatas, Json dataResponse,
                                           std::function<void()> callBack, int userId) {
  if (Scenes::ActiveIndex() == GameConstan::id_MainScene) {
    Log::Info("The saves are settled once the level is over");
  }
  co_await Until([] { return CanShowTheChoice(); });
  IsChooseData = false;
  DoChooseData(allDatas, dataResponse, std::move(callBack), userId);
}

// A scene loaded by something else than the choice (a pulled save, a download that completes)
// takes the popup with it. Either side taken ends the choice before the popup goes; one that went
// unanswered would leave the device choosing, with nothing to answer and nothing pushed.
Routine APIServerManager::ChooseAgainIfLost(Ref<ChooseDataController> shown, std::string allDatas,
                                            Json dataResponse, std::function<void()> callBack,
                                            int userId) {
  co_await Until([shown] { return !shown; });
  if (!IsChooseData) co_return;
  Log::Info("The choice went with the scene under it: it opens again");
  IsChooseData = false;
  DoChooseData(allDatas, dataResponse, std::move(callBack), userId);
}

void APIServerManager::ChooseLocal(const std::string& allDatas, int userId,
                                   const std::function<void()>& callBack, const Json& versions) {
  if (callBack) callBack();
  IsChooseData = false;
  Login::SyncChoiceOpen.Delete();
  // The forced push that follows takes the device's save whole, with what it lacked of the
  // payments on the other.
  const Json save = Json::TryParse(allDatas).value_or(Json{});
  const Json theirs = DataSyncUtils::LedgerOf(save[DataSyncUtils::kLedgerKey].Text());
  GrantLacked(DataSyncUtils::LackedPayments(DataSyncUtils::LocalLedger(), theirs,
                                            PartedLedger(allDatas, userId)));
  // The save kept counts what the other counted, so that no device takes it for one behind.
  if (save.IsObject()) DataSyncUtils::TakeLaterClock(DataSyncUtils::ClockOf(save));
  if (versions.IsObject()) DataSyncUtils::TakeServerVersions(versions);
  NeedForcedPush();
  DataSyncUtils::ClearSyncDatas();
  DoSyncAfterSeconds();
  EventManager::RaiseAfterChooseDataEvent();
}

void APIServerManager::ChooseServer(const std::string& allDatas, int userId,
                                    const std::function<void()>& callBack, const Json& versions) {
  IsChooseData = false;
  Login::SyncChoiceOpen.Delete();
  NeedForcedPush();
  if (TakeServersSave(allDatas, userId)) SaveToast::Tell("Save/FromServer");
  if (versions.IsObject()) DataSyncUtils::TakeServerVersions(versions);
  // The new user id before anything that pushes or reloads on the event.
  if (callBack) callBack();
  DoSyncAfterSeconds();
  EventManager::RaiseAfterChooseDataEvent();
}

}  // namespace game
