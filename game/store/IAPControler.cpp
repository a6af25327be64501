#include "game/store/IAPControler.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/storage/Json.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Services.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/store/StorePacks.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/UIController.h"
#include "platform/Analytics.h"

namespace game {

REGISTER_COMPONENT(IAPControler);

namespace {

using namespace GameConstan;

/// The products in the order in which the store lists them.
const ProductId* const kCatalogue[] = {
    &IAP_GEM_PACK1,
    &IAP_GEM_PACK2,
    &IAP_GEM_PACK3,
    &IAP_GEM_PACK4,
    &IAP_GEM_PACK5,
    &IAP_GEM_PACK6,
    &IAP_GEM_PACK7,
    &IAP_GEM_PACK8,
    &IAP_COMBO1,
    &IAP_COMBO2,
    &IAP_COMBO3,
    &IAP_COMBO4,
    &IAP_COMBO5,
    &IAP_COMBO6,
    &IAP_StarterKit1,
    &IAP_StarterKit1_Sale,
    &IAP_StarterKit2,
    &IAP_StarterKit2_Sale,
    &IAP_WELCOMEPACK,
    &IAP_WELCOMEPACK_SALE,
    &IAP_SUPER_WELCOMEPACK,
    &IAP_SUPER_WELCOMEPACK_SALE,
    &IAP_MEGA_WELCOMEPACK,
    &IAP_MEGA_WELCOMEPACK_SALE,
    &IAP_PiggyBank,
    &IAP_HELPER_PACK,
    &IAP_Bundle1,
    &IAP_Bundle1_Sale,
    &IAP_LimatedSale,
    &IAP_SeasonPass,
    &IAP_SeasonPassSale,
};

}  // namespace

void IAPControler::OnCreated() {
  SingletonPersistent::OnCreated();
  if (!IsTheInstance()) return;
  EventDispatcher::AddListener(EventName::SwitchScene, this, &IAPControler::LoadCanvas);
  if (const auto monitor = SkeletonIRVExample::Instance()) {
    monitor->cameOnline.Add(this, [this] { DoReInit(); });
  }
}

void IAPControler::OnStarted() {
  if (IsTheInstance() && !IsInitialized()) InitializePurchasing();
}

void IAPControler::OnDestroyed() {
  if (IsTheInstance()) EventDispatcher::RemoveListeners(this);
}

void IAPControler::LoadCanvas() {
  // The popup that the routine waits for belongs to the scene that goes.
  rewardView.Stop();
  LstItemReward.clear();
}

void IAPControler::Update() {
  if (!RewardIAP2020::Instance) {
    if (!unshown.empty() && UIMapHandle::Instance) {
      LstItemReward = std::exchange(unshown, {});
      OpenRewards();
    } else if (!behind.empty()) {
      LstItemReward = std::exchange(behind, {});
      ShowRewards();
    }
  }
  ConfirmSaved();
}

void IAPControler::OnApplicationQuit() {
  // What was granted in the last frames is still on its way to the disk.
  if (!confirmations.empty() && Prefs::Flush()) ConfirmSaved();
}

// A payment is the last thing that a disk may lose: the store, once told, never delivers it again,
// so it hears of it only when every copy that a restore could fall back to holds the grant.
void IAPControler::ConfirmSaved() {
  std::erase_if(confirmations, [this](const Confirmation& confirmation) {
    if (!Prefs::IsSpared(confirmation.mark)) return false;
    store->Confirm(confirmation.transactionId);
    return true;
  });
}

void IAPControler::Confirm(const std::string& transactionId) {
  const Prefs::Mark mark = Prefs::MarkChanges();
  Prefs::Spare(mark);
  confirmations.push_back({transactionId, mark});
}

bool IAPControler::IsInitialized() const { return store->Initialised(); }

void IAPControler::InitializePurchasing() {
  if (IsInitialized()) return;
  // The tables may rename products; the store must list them by the names that the shops buy.
  ConnectDB::LoadKeyIAP();
  ConnectDB::LoadKeysBundle();
  std::vector<std::string> ids;
  for (const ProductId* product : kCatalogue) ids.push_back(product->Get());
  store->Initialise(
      ids,
      {
          .initialised = Weak([this](const auto& products) { OnInitialized(products); }),
          .initialiseFailed =
              Weak([this](const std::string& reason) { OnInitializeFailed(reason); }),
          .paid = Weak([this](const platform::StorePayment& payment) { ProcessPurchase(payment); }),
          .purchaseEnded =
              Weak([this](const std::string& id, platform::PurchaseOutcome outcome,
                          const std::string& reason) { OnPurchaseFailed(id, outcome, reason); }),
      });
}

void IAPControler::DoReInit() {
  if (!IsInitialized()) InitializePurchasing();
}

void IAPControler::OnInitialized(const std::vector<platform::StoreProduct>& products) {
  using namespace GameSetting;
  for (const platform::StoreProduct& product : products) {
    if (!product.availableToPurchase) continue;
    _priceDictionary[product.storeId] = static_cast<float>(product.localPrice);
    IAP_Currency = GetCurrencySymbol(product.isoCurrencyCode);
    const std::string text = IAP_Currency + FormatPrice(product.localPrice);
    localPriceArray.push_back(text);
    localPriceDictionary[product.storeId] = text;
  }
  isLoadIAPDone = true;
  if (popupLoadAds) popupLoadAds->Destroy();
  ResetDataIAP();
}

void IAPControler::OnInitializeFailed(const std::string& reason) {
  Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
}

Signal<>& IAPControler::PricesKnown() {
  struct Known : Signal<> {};
  return PerRun<Known>();
}

void IAPControler::ResetDataIAP() { PricesKnown()(); }

void IAPControler::BuyProductID(const std::string& productId, Action onSuccess) {
  GameSetting::OnLogEvent("Click_BuyIAP", 0);
  if (!GameConstan::HasInternet() || !GameSetting::isLoadIAPDone) {
    UIController::InitUINoInternetEvent();
    return;  // What was not handed to the store keeps no handler.
  }
  if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");
  const auto& products = store->Products();
  const auto product = std::ranges::find(products, productId, &platform::StoreProduct::storeId);
  if (product == products.end() || !product->availableToPurchase) {
    return Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
  }
  handlers[productId] = std::move(onSuccess);
  StorePacks::RememberRestaurant(productId);
  store->Purchase(productId);
}

void IAPControler::ProcessPurchase(const platform::StorePayment& payment) {
  if (DataSyncUtils::IsInLedger(payment.transactionId)) {
    // Granted before a kill: the save has it, so only the store is still to be told.
    Confirm(payment.transactionId);
    return;
  }
  // In the frame of the grant, so in its transaction. The ledger travels with the save, so a
  // save that the player takes from another device is granted what it lacks of it, and the other
  // device reads in it what the payment changed.
  DataSyncUtils::NotePayment(payment.transactionId, payment.storeId, [&] { Grant(payment); });
  Confirm(payment.transactionId);
  GameSetting::RemoveLoadAds();
}

void IAPControler::Grant(const platform::StorePayment& payment) {
  const auto& products = store->Products();
  const auto product =
      std::ranges::find(products, payment.storeId, &platform::StoreProduct::storeId);
  const auto handler = handlers.find(payment.storeId);
  if (handler == handlers.end()) {
    // Paid with no tap waiting: an earlier run's, or one that came after a failure report.
    StorePacks::GrantUnasked(payment.storeId);
    return;
  }
  const Action onSuccess = std::move(handler->second);
  handlers.erase(handler);
  if (product != products.end()) {
    platform::Analytics::LogAppEvent(
        "fb_mobile_purchase",
        {{"amount", product->localPrice}, {"currency", product->isoCurrencyCode}});
  }
  Guard("A purchase's grant", onSuccess);
  if (product != products.end()) LogSuccess(*product);
}

void IAPControler::LogSuccess(const platform::StoreProduct& product) {
  const int whole = static_cast<int>(std::trunc(product.localPrice));
  MyFirebaseTracking::TrackBuyIAP(fmt::format("buy_success_{}do", product.localPrice), whole);
  MyFirebaseTracking::TrackInAppPurchase("in_app_purchase", whole);
}

void IAPControler::OnPurchaseFailed(const std::string& storeId, platform::PurchaseOutcome outcome,
                                    const std::string& reason) {
  // A payment that still comes after this is granted by its product alone: the screen that asked
  // has been told that the purchase failed.
  handlers.erase(storeId);
  GameSetting::RemoveLoadAds();
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", storeId, reason);
  // The player who closed the sheet has changed their mind: telling them that it failed, or to
  // check their connection, would only send them looking for a fault.
  if (outcome == platform::PurchaseOutcome::Cancelled) return;
  if (!GameConstan::HasInternet()) {
    ShowNoInternet();
  }
  UIController::InitUiPurchaseFail();
}

}  // namespace game
