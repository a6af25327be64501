#include "game/store/IAPControler.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "engine/base/Parse.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/store/StorePacks.h"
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

struct Symbol {
  std::string_view codes;  ///< Blank-separated.
  std::string_view symbol;
};

// What a player sees in front of a price. A code that is not here is shown as itself.
constexpr Symbol kSymbols[] = {
    {"ARS AUD BND CAD CLP COP MXN NZD SGD USD", "$"},
    {"CNY JPY", "¥"},
    {"EEK NOK SEK", "kr"},
    {"DKK ISK", "kr."},
    {"BYR RUB", "р."},
    {"CSD RSD", "Din."},
    {"INR NPR", "\u0930\u0941"},
    {"DZD", "DZD"},
    {"ETB", "ETB"},
    {"MOP", "MOP"},
    {"RWF", "RWF"},
    {"XOF", "XOF"},
    {"ALL", "Lek"},
    {"AMD", "դր."},
    {"AZN", "man."},
    {"BAM", "KM"},
    {"BDT", "৳"},
    {"BGN", "лв."},
    {"BOB", "$b"},
    {"BRL", "R$"},
    {"BZD", "BZ$"},
    {"CHF", "fr."},
    {"CRC", "₡"},
    {"CZK", "Kč"},
    {"DOP", "RD$"},
    {"EUR", "€"},
    {"GBP", "£"},
    {"GEL", "Lari"},
    {"GTQ", "Q"},
    {"HKD", "HK$"},
    {"HNL", "L."},
    {"HRK", "kn"},
    {"HUF", "Ft"},
    {"IDR", "Rp"},
    {"ILS", "₪"},
    {"JMD", "J$"},
    {"KES", "S"},
    {"KGS", "сом"},
    {"KHR", "៛"},
    {"KRW", "₩"},
    {"KZT", "Т"},
    {"LAK", "₭"},
    {"LKR", "\u0dbb\u0dd4."},
    {"LTL", "Lt"},
    {"LVL", "Ls"},
    {"MKD", "ден."},
    {"MNT", "₮"},
    {"MVR", "\u0783."},
    {"MYR", "RM"},
    {"NIO", "N"},
    {"PAB", "B/."},
    {"PEN", "S/."},
    {"PHP", "PhP"},
    {"PKR", "Rs"},
    {"PLN", "zł"},
    {"PYG", "Gs"},
    {"RON", "lei"},
    {"THB", "฿"},
    {"TJS", "т.р."},
    {"TMT", "m."},
    {"TRY", "TL"},
    {"TTD", "TT$"},
    {"TWD", "NT$"},
    {"UAH", "₴"},
    {"UYU", "$U"},
    {"UZS", "so'm"},
    {"VEF", "Bs. F."},
    {"VND", "₫"},
    {"ZAR", "R"},
    {"ZWL", "Z$"},
    // Two Arabic letters, each with a full stop, then a right-to-left mark and a blank.
    {"AED", "\u062f.\u0625.\u200f"},
    {"BHD", "\u062f.\u0628.\u200f "},
    {"EGP", "\u062c.\u0645.\u200f "},
    {"IQD", "\u062f.\u0639.\u200f "},
    {"JOD", "\u062f.\u0627.\u200f "},
    {"KWD", "\u062f.\u0643.\u200f "},
    {"LBP", "\u0644.\u0644.\u200f "},
    {"LYD", "\u062f.\u0644.\u200f "},
    {"MAD", "\u062f.\u0645.\u200f "},
    {"OMR", "\u0631.\u0639.\u200f "},
    {"QAR", "\u0631.\u0642.\u200f "},
    {"SAR", "\u0631.\u0633.\u200f "},
    {"SYP", "\u0644.\u0633.\u200f "},
    {"TND", "\u062f.\u062a.\u200f "},
    {"YER", "\u0631.\u064a.\u200f "},
    {"AFN", "\u060b "},
    {"IRR", "\u0631\u064a\u0627\u0644 "},
};

/// The transaction ids granted lately, so that a payment delivered again grants nothing. The store
/// stops delivering one once it is confirmed, so the last few suffice.
constexpr PrefValue<std::string> kGrantedTransactions{"IAP_TRANSACTIONS"};
constexpr size_t kTransactionsKept = 64;

std::vector<std::string> GrantedTransactions() {
  std::vector<std::string> ids;
  std::istringstream list{kGrantedTransactions.Get()};
  for (std::string id; std::getline(list, id, ',');) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

bool WasGranted(const std::string& transactionId) {
  return std::ranges::count(GrantedTransactions(), transactionId) > 0;
}

void RecordGranted(const std::string& transactionId) {
  std::vector<std::string> ids = GrantedTransactions();
  ids.push_back(transactionId);
  if (ids.size() > kTransactionsKept) ids.erase(ids.begin(), ids.end() - kTransactionsKept);
  kGrantedTransactions = fmt::format("{}", fmt::join(ids, ","));
}

}  // namespace

/// "{0:#,##0.00}" for a price with cents, "{0:0,0}" for a whole one: 5 reads "05".
std::string IAPControler::FormatPrice(double price) {
  const double whole = std::trunc(price);
  const bool hasCents = whole != price;
  std::string digits = hasCents ? fmt::format("{:.2f}", price) : fmt::format("{:02.0f}", whole);
  const size_t point = hasCents ? digits.size() - 3 : digits.size();
  const size_t first = digits.starts_with('-') ? 1 : 0;
  for (size_t at = point; at > first + 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

namespace {

/// The spend as the player's tier writes it: "4.99", "12.98", "10".
std::string FormatSpend(float spend) { return fmt::format("{}", spend); }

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
  if (!unshown.empty() && UIMapHandle::Instance && !RewardIAP2020::Instance) {
    LstItemReward = std::exchange(unshown, {});
    SetRewardView();
    UIController::InitRewardIAP2020Popup();
  }
  ConfirmSaved();
}

void IAPControler::OnApplicationQuit() {
  // What was granted in the last frames is still on its way to the disk.
  if (!confirmations.empty() && Prefs::Flush()) ConfirmSaved();
}

void IAPControler::ConfirmSaved() {
  std::erase_if(confirmations, [this](const Confirmation& confirmation) {
    if (!Prefs::IsSaved(confirmation.mark)) return false;
    store->Confirm(confirmation.transactionId);
    return true;
  });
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

std::string IAPControler::GetCurrencySymbol(const std::string& code) {
  for (const Symbol& entry : kSymbols) {
    for (size_t at = 0; at < entry.codes.size(); at += 4) {
      if (entry.codes.substr(at, 3) == code) return std::string{entry.symbol};
    }
  }
  return code;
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
  if (WasGranted(payment.transactionId)) {
    // Granted before a kill: the save has it, so only the store is still to be told.
    confirmations.push_back({payment.transactionId, Prefs::MarkChanges()});
    return;
  }
  Grant(payment);
  RecordGranted(payment.transactionId);  // In the frame of the grant, so in its transaction.
  confirmations.push_back({payment.transactionId, Prefs::MarkChanges()});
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

void IAPControler::OnPurchaseFailed(const std::string& storeId, platform::PurchaseOutcome,
                                    const std::string& reason) {
  // A payment that still comes after this is granted by its product alone: the screen that asked
  // has been told that the purchase failed.
  handlers.erase(storeId);
  GameSetting::RemoveLoadAds();
  if (!GameConstan::HasInternet()) {
    if (UIMapHandle::Instance) {
      UIMapHandle::Instance->OnInitUINoInternet(false);
    } else if (UIGameplayManager::Instance) {
      UIGameplayManager::Instance->OnInitNoInternet();
    }
  }
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", storeId, reason);
  UIController::InitUiPurchaseFail();
}

void IAPControler::SyncPriceIAP(float price) {
  DataCurrency& wallet = DataManager::GetInstance().GetDataCurrency();
  wallet.TotalPurchases = wallet.TotalPurchases + price;
  wallet.CountPurchase = wallet.CountPurchase + 1;
  SetMoney();
  GameSetting::OnLogEvent("Custom_Purchase", static_cast<int>(price));
}

void IAPControler::SetMoney() {
  DataCurrency& wallet = DataManager::GetInstance().GetDataCurrency();
  const float spend = wallet.TotalPurchases;
  constexpr float kVipSpend = 10;
  if (spend > kVipSpend) {
    wallet.TypeUser = "VIPC" + FormatSpend(spend);
  } else if (spend > 0) {
    wallet.TypeUser = "PUR_" + FormatSpend(spend);
  }
  MyFirebaseTracking::SetUserProperties("VipUser", std::string{wallet.TypeUser});
}

void IAPControler::AddInfinityHeartReward(int value) {
  if (value <= 0) return;
  GameConstan::AddInfinityHeart(value);
  LstItemReward.push_back({REWARD_TYPE::HeartIntiny, value});
}

void IAPControler::SetReward(const std::vector<int>& boosts, int quantity, int CoinPack,
                             int GemPack, std::string_view PackName) {
  DataCurrency& wallet = DataManager::GetInstance().GetDataCurrency();
  const int before = wallet.TotalBoost();
  for (const int number : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
    if (std::ranges::find(boosts, number) == boosts.end()) continue;
    wallet.AddBooster(BoostOfNumber(number), quantity);
    LstItemReward.push_back({static_cast<REWARD_TYPE>(number), quantity});
  }
  if (UIGameplayManager::Instance && BoostGameplay::Instance)
    BoostGameplay::Instance->ResetNumBoost();
  Tracking(CoinPack, GemPack, before, PackName);
}

void IAPControler::SetBoostHelperPack() {
  // Kind 4 is boost 5: the helper pack sells patience, not the boost that serves everyone.
  constexpr BOOST_TYPE kKinds[] = {BOOST_TYPE::BOOST1, BOOST_TYPE::BOOST2, BOOST_TYPE::BOOST3,
                                   BOOST_TYPE::BOOST5};
  const int kind = GameSetting::HP_TypeBoost;
  if (kind >= 1 && kind <= 4) {
    const BOOST_TYPE boost = kKinds[kind - 1];
    const int quantity = GameSetting::QuatityBoostHelperPack;
    DataManager::GetInstance().GetDataCurrency().AddBooster(boost, quantity);
    LstItemReward.push_back({static_cast<REWARD_TYPE>(BoostNumber(boost)), quantity});
  }
  if (UIGameplayManager::Instance && BoostGameplay::Instance)
    BoostGameplay::Instance->ResetNumBoost();
}

void IAPControler::Tracking(int coins, int gems, int boostsBefore, std::string_view packName) {
  const int coinsAfter = GameConstan::GetCoin(), gemsAfter = GameConstan::GetGem();
  const int boostsAfter = DataManager::GetInstance().GetDataCurrency().TotalBoost();
  GameSetting::SetLevelStartEndGroup(GameSetting::Num_LevelsTmp);
  MyFirebaseTracking::TrackBuyIAPRes(
      GameSetting::IDResTracking, GameSetting::LevelStartGroup, GameSetting::LevelEndGroup,
      {coinsAfter - coins, coins, coinsAfter}, {gemsAfter - gems, gems, gemsAfter},
      {boostsBefore, boostsAfter - boostsBefore, boostsAfter}, packName);
}

void IAPControler::ShowRewards() {
  constexpr int kStartScene = 0;
  if (Scenes::ActiveIndex() != kStartScene) {
    SetRewardView();
    UIController::InitRewardIAP2020Popup();
    return;
  }
  // Granted as the game starts: shown once the map is there.
  unshown.insert(unshown.end(), LstItemReward.begin(), LstItemReward.end());
  LstItemReward.clear();
}

void IAPControler::SetRewardView() {
  rewardView.Stop();
  rewardView = StartRoutine(SetDataRewardPopup());
}

Routine IAPControler::SetDataRewardPopup() {
  co_await Until([] { return static_cast<bool>(RewardIAP2020::Instance); });
  for (const Reward& reward : LstItemReward) {
    if (reward.amount > 0) RewardIAP2020::Instance->CreateOneItems(reward);
  }
  LstItemReward.clear();
}

}  // namespace game
