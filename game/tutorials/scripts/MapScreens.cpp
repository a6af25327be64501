// The tutorials that lead across the map and through its screens.

#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/maphub/TopBarMap.h"
#include "game/store/ShopController.h"
#include "game/tutorials/scripts/Scripts.h"
#include "game/upgrades/ItemUpgradeBase.h"
#include "game/upgrades/PopupUpgrade.h"

namespace game::Scripts {
namespace {

using Focus = UIFocusTypeCT;
using enum PosTarget;

/// The upgrade that the screen marks, unless it is locked or full.
std::optional<UpgradeOffer> UpgradeForSale() {
  // Needs the upgrade screen to be open. The offer is returned as a copy, so after a purchase it
  // has to be asked for again.
  const Ref<ItemUpgradeBase> item = PopupUpgrade::Instance->RecommendedItem();
  return item && item->Offer().CanBuy() ? std::optional{item->Offer()} : std::nullopt;
}

// Both prices must be covered, coins from the current world's purse and gems from the shared one.
// An exact match is enough: 500 coins pay for a price of 500, and 499 do not.
bool CanAfford(const UpgradeOffer& offer) {
  DataManager& save = DataManager::GetInstance();
  return save.GetDataWorld(GameSetting::IDWorldMap).Coins() >= offer.next.Price &&
         save.GetDataCurrency().Gems >= offer.next.Price2;
}

/// Takes that step and the next.
Routine BuyUpgrade(Lesson lesson, int step) {
  // The tap ends the step and the item's handler is then called by hand. With step 1 this routine
  // takes 1 and 2, with step 3 it takes 3 and 4.
  co_await lesson->ShowStep(step, Point(Focus::Bubble, ItemUpgrade));
  PopupUpgrade::Instance->RecommendedItem()->OnClickUpgradeButton();
  co_await RealSeconds(0.3f);
  co_await PointAndPress(lesson, step + 1, Focus::Button, ClickUpgrade);
}

}  // namespace

// Scrolls first, so that the level is in view when the hand points at it. The lesson is complete
// only once the play button has been pressed.
Routine TutorialLevel2(Lesson lesson) {
  co_await ScrollTo(Level2);
  co_await lesson->ShowStep(0, Point(Focus::Circle, Level2));
  TapLevel(Level2);
  co_await RealSeconds(0.6f);
  co_await PointAndPress(lesson, 1, Focus::Button, ButtonPlay);
  lesson->Complete();
}

Routine TutorialLevel11(Lesson lesson) {
  co_await RealSeconds(0.3f);
  co_await PointAndPress(lesson, 0, Focus::Button, ButtonPlay);
  lesson->Complete();
}

// Asks whether the target LevelReplay stands for a level at present. TutorialReplay depends on it,
// because ScrollTo takes the value of the same lookup without a test.
bool IsShortOfKeys() { return LevelOfTarget(LevelReplay).has_value(); }

Routine TutorialReplay(Lesson lesson) {
  co_await ScrollTo(LevelReplay);
  co_await lesson->ShowStep(0, Point(Focus::Circle, LevelReplay));
  lesson->Complete();
  ShowLevelScene();
}

// Steps may be left out, but their numbers stay fixed. Step 0 is for a closed screen, 1 and 2 for
// an upgrade on sale, 3 and 4 for a second one that can be paid, and 5 and 6 follow only if the
// first could be paid.
Routine TutorialUpgrade(Lesson lesson) {
  co_await RealSeconds(0.3f);
  if (!PopupUpgrade::Instance) co_await PointAndPress(lesson, 0, Focus::Button, ButtonUpgradeLS);
  co_await lesson->Expect("the upgrade screen", [] { return bool{PopupUpgrade::Instance}; });
  co_await RealSeconds(1.2f);  // New items are being unboxed.

  std::optional<UpgradeOffer> offer = UpgradeForSale();
  // Settled before buying, because the purchase changes the savings that it compares. It is also
  // false when nothing is for sale, and the script then ends after Complete.
  const bool isPaidFor = offer && CanAfford(*offer);
  if (offer) co_await BuyUpgrade(lesson, 1);
  lesson->Complete();
  if (!isPaidFor) co_return;  // What to do about missing coins is the player's own choice.

  co_await RealSeconds(1.2f);
  // The purchase may have changed the marked item, its price and the savings, so all are read
  // afresh. This time an offer that cannot be paid is passed over.
  offer = UpgradeForSale();
  if (offer && CanAfford(*offer)) {
    co_await BuyUpgrade(lesson, 3);
    co_await RealSeconds(0.8f);
  }
  co_await PointAndPress(lesson, 5, Focus::Circle, tabCarrot);
  co_await RealSeconds(1.5f);

  Cue leave = Point(Focus::Circle, ButtonCloseUpgrade);
  // A tap beside the button ends the step too, so wasHoleTapped decides whether the screen is
  // closed.
  leave.exit = Cue::Exit::Either;
  co_await lesson->ShowStep(6, leave);
  if (lesson->wasHoleTapped) Press(ButtonCloseUpgrade);
}

Routine TutorialShop(Lesson lesson) {
  co_await RealSeconds(0.7f);
  // Step 0 is shown only while the shop is closed; if it is already open, the script begins with
  // step 1.
  if (!ShopController::Instance) {
    co_await lesson->ShowStep(0, Point(Focus::Circle, ButtonShop));
    TopBarMap::Instance->BuyGems();
  }
  co_await RealSeconds(1);
  co_await PointAndPress(lesson, 1, Focus::Button, ButtonBoot);
  co_await RealSeconds(1);
  co_await PointAndPress(lesson, 2, Focus::Button, ButtonBuyBoot);
  co_await RealSeconds(0.3f);
  co_await PointAndPress(lesson, 3, Focus::Button, ButtonTapGem);
  lesson->Complete();
}

Routine TutorialDailyWeeklyGift(Lesson lesson) {
  co_await RealSeconds(1);
  Cue gifts = Explain(Focus::TwoCircle, weeklyGift);
  // The focus has two circles, so the cue needs a second target.
  gifts.secondTarget = dailyGift;
  co_await lesson->ShowStep(0, gifts);

  Cue claim = Explain(Focus::Button, btnDaily);
  // The hand is shown, but the exit stays the default one of Explain: a tap anywhere goes on, and
  // the script presses nothing.
  claim.hasHand = true;
  co_await lesson->ShowStep(1, claim);
  lesson->Complete();
}

Routine TutorialSocial(Lesson lesson) {
  co_await PointAndPress(lesson, 0, Focus::Circle, ButtonSocial);
  lesson->Complete();
}

/// Asking is left to the player, since a team is asked only every few hours: a tap beside the
/// button goes on without asking, and a tap on it presses it, as the hand that points there says.
Routine TutorialAskHeartSocial(Lesson lesson) {
  Cue ask = Point(Focus::Button, btnAskHeartSocial);
  ask.exit = Cue::Exit::Either;
  co_await lesson->ShowStep(0, ask);
  lesson->Complete();
  if (lesson->wasHoleTapped) Press(btnAskHeartSocial);
}

Routine TutorialDailyTask(Lesson lesson) {
  co_await RealSeconds(0.5f);
  // Completed before the step is shown, so a player who leaves without tapping the gift is not
  // taught again.
  lesson->Complete();
  co_await PointAndPress(lesson, 0, Focus::Circle, GiftDaily1);
}

Routine TutorialNewCoin(Lesson lesson) {
  co_await RealSeconds(1);
  // Completed first, so that the early return below also counts as seen.
  lesson->Complete();
  co_await lesson->ShowStep(0, Explain(Focus::Button, imgCoinTopbar));
  if (!FindTarget(btnExchangeCoin)) co_return;  // Its hour has passed.
  co_await PointAndPress(lesson, 1, Focus::Circle, btnExchangeCoin);
}

Routine TutorialSSP(Lesson lesson) {
  co_await lesson->ShowStep(0, Explain(Focus::none, NONE));
  co_await lesson->ShowStep(1, Explain(Focus::Circle, freeSSP));
  co_await lesson->ShowStep(2, Explain(Focus::Circle, lockSSP));
  lesson->Complete();
  co_await PointAndPress(lesson, 3, Focus::Circle, QuestionSSP);
}

}  // namespace game::Scripts
