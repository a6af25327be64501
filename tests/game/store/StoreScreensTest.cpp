#include "engine/scene/Template.h"
#include "game/core/setting/Services.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// The store's screens, each as a player meets it on the map.
constexpr const char* kScreens[] = {
    "Prefabs/Shop",
    "Prefabs/ShopAI",
    "Prefabs/Starter_Kits",
    "Prefabs/LimitedOffer",
    "Prefabs/HelperPack",
    "Prefabs/PiggyPopup",
    "Prefabs/PopupTutPiggy",
    "Prefabs/FirstPurchaseEvent",
    "Prefabs/WelcomePack",
    "Prefabs/SuperWelcomePack",
    "UI/Gameplay/MegaPack",
    "Prefabs/UiPurchaseFail",
    "Prefab/SeasonPassPurchase",
};

TEST(StoreScreens, FitEveryWindowShapeWithNothingClipped) {
  for (const Vec2 window : kWindowShapes) {
    for (const char* screen : kScreens) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", screen, window.x, window.y));
      OnMap game{Regular(12), {.size = window}};
      game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
      Instantiate(screen, UIController::PopupParent());
      game.Wait(2);
      EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace game
