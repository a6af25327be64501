#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "game/core/Singletons.h"
#include "game/data/RewardType.h"
#include "platform/store/Store.h"

namespace game {

/// The one place that talks to the store: it lists the products, turns the store's prices into the
/// texts that every shop shows, and runs each purchase from the tap to the grant. A payment is
/// granted once: its transaction id is saved in the same frame as the grant, and the store is told
/// that it was delivered only once that frame is on disk.
class IAPControler final : public SingletonPersistent<IAPControler> {
 public:
  /// Despite its spelling, the controller of the run.
  static Ref<IAPControler> instance() { return Instance(); }

  void InitializePurchasing();
  bool IsInitialized() const;
  /// Tries again after a failed or missing start, as the network comes back.
  void DoReInit();
  static std::string GetCurrencySymbol(const std::string& code);
  /// The number of a price text: "4.99", "1,234.50", and "05" for a whole 5.
  static std::string FormatPrice(double price);
  /// Tells the offer screens that are open that the prices are known.
  static void ResetDataIAP();
  /// Announced once the prices are known. An offer screen listens while it is open.
  static Signal<>& PricesKnown();

  /// Starts buying `productId`; `onSuccess` runs once, for a payment of that product. Offline, or
  /// before the prices are known, it opens the no-internet popup instead.
  void BuyProductID(const std::string& productId, Action onSuccess);
  /// Books a purchase at its list price: the lifetime spend, the count and the player's tier.
  static void SyncPriceIAP(float price);
  static void SetMoney();

  /// Adds minutes of infinite hearts and queues them for the reward popup.
  void AddInfinityHeartReward(int value);
  /// Adds `quantity` of each boost of `boosts` (2 and 12 excepted), queues them and reports the
  /// purchase to analytics.
  void SetReward(const std::vector<int>& boosts, int quantity, int CoinPack, int GemPack,
                 std::string_view PackName);
  /// The helper pack's one boost, by `GameSetting::HP_TypeBoost`.
  void SetBoostHelperPack();
  /// Fills the purchase reward popup from the queue once it exists, then empties the queue.
  void SetRewardView();
  /// Opens the purchase reward popup on the queue; or keeps the queue for the map while the game is
  /// still starting, and for later while another purchase's rewards show.
  void ShowRewards();

  /// Whether a purchase was handed to the store and its payment has not come yet.
  bool IsBuying(const std::string& productId) const { return handlers.contains(productId); }

  /// What the purchase reward popup is to show.
  RewardList LstItemReward;

 private:
  /// Tells the store of the payment once the save and its last good copy hold its grant.
  void Confirm(const std::string& transactionId);
  struct Confirmation {
    std::string transactionId;
    Prefs::Mark mark;
  };

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void Update() override;
  void OnApplicationQuit() override;
  void ConfirmSaved();

  void OnInitialized(const std::vector<platform::StoreProduct>& products);
  void OnInitializeFailed(const std::string& reason);
  void ProcessPurchase(const platform::StorePayment& payment);
  void OnPurchaseFailed(const std::string& storeId, platform::PurchaseOutcome outcome,
                        const std::string& reason);
  void Grant(const platform::StorePayment& payment);
  void LogSuccess(const platform::StoreProduct& product);
  /// The purchase, as analytics see it: balances before and after.
  void Tracking(int coins, int gems, int boostsBefore, std::string_view packName);
  Routine SetDataRewardPopup();
  void OpenRewards();
  void LoadCanvas();

  Bound<platform::Store> store{this, "store"};
  /// What to run when each product's payment comes.
  std::map<std::string, Action> handlers;
  std::vector<Confirmation> confirmations;
  RewardList unshown;  ///< Granted as the game started, for the map to show.
  RewardList behind;   ///< Granted while another purchase's rewards showed, for after them.
  RoutineHandle rewardView;
};

}  // namespace game
