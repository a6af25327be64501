#include "engine/scene/Template.h"
#include "engine/storage/Settings.h"
#include "engine/text/Localisation.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Services.h"
#include "game/store/IAPControler.h"
#include "game/store/PiggyBank.h"
#include "game/store/ShopController.h"
#include "game/store/StorePacks.h"
#include "game/ui/popup/UIController.h"
#include "platform/store/TestStore.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// A store screen in one of its states, as a player meets it on the map: how it opens, and the
/// taps that bring its other pages into view.
struct StoreScreen {
  const char* name;
  void (*open)(Game& game);
  std::vector<const char*> taps;
};

template <const char* kTemplate>
void Opened(Game& game) {
  game.Open(kTemplate);
}

constexpr char kShop[] = "Prefabs/Shop", kKits[] = "Prefabs/Starter_Kits",
               kLimited[] = "Prefabs/LimitedOffer", kHelper[] = "Prefabs/HelperPack",
               kPiggyHelp[] = "Prefabs/PopupTutPiggy", kFail[] = "Prefabs/UiPurchaseFail",
               kSeasonPass[] = "Prefab/SeasonPassPurchase";

DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

/// The restaurants have names of different lengths, and each offer bears its restaurant's.
template <const char* kTemplate>
void InEveryRestaurant(Game& game) {
  for (int restaurant = 2; restaurant <= GameConstan::IDRes7; ++restaurant) {
    GameSetting::IDRestaurant = restaurant;
    Node& offer = game.Open(kTemplate);
    game.Wait(0.5f);
    offer.Destroy();
  }
  GameSetting::IDRestaurant = 1;
}

template <int kGems>
void PiggyBank(Game& game) {
  Prefs::SetInt(PiggyBankManage::GEMPIGGYBANK_COLLECT, kGems);
  UIController::InitPiggyPopup();
  game.Wait(1);
}

/// The first-purchase gift's three pages: before a purchase, before the mail, and after it.
enum FirstPurchaseStage { kInvitation, kCode, kClaim };

template <FirstPurchaseStage kStage>
void FirstPurchase(Game& game) {
  Wallet().NoAds = kStage == kInvitation ? "" : "ok";
  Wallet().FPE_CONFIRM = kStage == kClaim ? "1" : "";
  // Without an address to write to, the mail's page never shows.
  engine::Settings::Override("SupportAddress", "support@mellowbrook.example");
  UIController::InitFirstPurchaseEvent();
  game.Wait(1);
}

/// Each product's name, in the sheet that asks whether to buy it.
void EverySheet(Game& game) {
  for (const std::string& product : platform::TestStore::Sold()) {
    IAPControler::instance()->BuyProductID(product, [] {});
    game.Until("TestStoreSheet").Wait(0.5f).Tap("TestStoreSheet/sheet/btnCancel").Wait(0.5f);
  }
}

constexpr char kWelcome[] = "Prefabs/WelcomePack", kSuperWelcome[] = "Prefabs/SuperWelcomePack",
               kMega[] = "UI/Gameplay/MegaPack";

const StoreScreen kStoreScreens[] = {
    {"the shop", Opened<kShop>, {"btnBundles", "btnGem", "btnBoost"}},
    {"the gem suggestion",
     [](Game& game) {
       UIController::InitShopAI(1234);
       game.Wait(1);
     },
     {}},
    {"the starter kits", Opened<kKits>, {}},
    {"the limited offer", Opened<kLimited>, {}},
    {"the helper pack", Opened<kHelper>, {}},
    {"an empty piggy bank", PiggyBank<0>, {}},
    {"a full piggy bank", PiggyBank<PiggyBankManage::kCapacityGems>, {}},
    {"the piggy bank's help", Opened<kPiggyHelp>, {}},
    {"the first-purchase invitation", FirstPurchase<kInvitation>, {}},
    {"the first-purchase code", FirstPurchase<kCode>, {}},
    {"the first-purchase claim", FirstPurchase<kClaim>, {}},
    {"the starter packs", InEveryRestaurant<kWelcome>, {}},
    {"the special offers", InEveryRestaurant<kSuperWelcome>, {}},
    {"the mega packs", InEveryRestaurant<kMega>, {}},
    {"a failed purchase", Opened<kFail>, {}},
    {"the season pass's panel",
     [](Game& game) {
       game.Open(kSeasonPass);
       game.Wait(2);
     },
     {}},
    {"the test store's sheet for each product", EverySheet, {}},
    {"the rewards of the largest hamper",
     [](Game& game) {
       StorePacks::GrantAndShow(StorePacks::Combo(6));
       game.Until("btnTaptocontinue", 8);
     },
     {}},
};

/// What `problems` says of a screen: labels that do not fit, and terms that the language lacks.
std::vector<std::string> ProblemsOf(Game& game, const StoreScreen& screen) {
  screen.open(game);
  for (const char* tap : screen.taps) game.Tap(tap).Wait(1);
  game.Wait(0.5f);
  return game.TakeProblems();
}

class StoreScreens : public testing::TestWithParam<Vec2> {};

// Every store screen, in every language at every window shape: nothing clipped, nothing left in
// English or shown as its term's name.
TEST_P(StoreScreens, FitInEveryLanguageWithNothingClippedOrUntranslated) {
  const Vec2 window = GetParam();
  for (const Language& language : Localisation::Languages()) {
    for (const StoreScreen& screen : kStoreScreens) {
      SCOPED_TRACE(
          fmt::format("{} in {} at {}x{}", screen.name, language.name, window.x, window.y));
      OnMap game{Regular(12), {.size = window}};
      game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
      game.ChooseLanguage(language.name);
      EXPECT_THAT(ProblemsOf(game, screen), testing::IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, StoreScreens, testing::ValuesIn(kWindowShapes),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                           return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

}  // namespace
}  // namespace game
