#include "tests/support/game/SeasonPassRun.h"

#include <fmt/core.h>

#include "game/data/events/SeasonPassRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/SeasonPassControl.h"
#include "game/events/SeasonPassPopups.h"
#include "game/rewards/RewardIAP2020.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

/// Taps through what a claim showed: a flight lands by itself, a box or a popup waits for a tap.
void TakeWhatCame(tools::Driver& game) {
  game.Wait(0.8f);
  for (int tries = 0; tries < 12 && (BoxRewardSSP::InstanceSSP || RewardPopupSSP::InstanceSSP);
       ++tries) {
    if (game.WaitFor([&] { return game.IsShown("btnTaptocontinue"); }, 6)) {
      game.Tap("btnTaptocontinue");
    }
    game.Wait(1);
  }
  game.Wait(0.5f);
}

StoredText Marker(int tier, bool premium) {
  DataSeasonPass& season = DataManager::GetDataModel().dataSeasonPass;
  return premium ? season.SSP_CLAIM_BUY(tier) : season.SSP_CLAIM_FREE(tier);
}

void Buy(tools::Driver& game) {
  game.Tap("btn2").Wait(1.5f).Tap("IAPSeasonPass/btnBuy");
  game.Until("TestStoreSheet").Tap("TestStoreSheet/sheet/btnBuy").Wait(1);
  if (game.WaitFor([] { return static_cast<bool>(RewardIAP2020::Instance); }, 2)) {
    game.Until("btnTaptocontinue", 8).Tap("btnTaptocontinue");
    game.WaitFor([] { return !RewardIAP2020::Instance; }, 8);
  }
  // Every lock opens along the track before the screen may close.
  game.WaitFor([] { return !SeasonPassControl::Instance->PlayingPurchaseSSP; }, 20);
  game.Wait(0.5f);
}

}  // namespace

// Slowly, so that the track hardly coasts on, by half the way each time but never more than a
// third of the track.
void BringIntoReach(tools::Driver& game, const std::string& what) {
  const Rect track = game.Get("ViewPort").rect;
  const Vec2 middle = track.Centre();
  for (int drags = 0; drags < 40; ++drags) {
    const tools::Shown shown = game.Get(what);
    if (shown.IsTappable()) return;
    const float away = shown.rect.Centre().x - middle.x;
    const float step = std::clamp(away / 2, -track.Size().x / 3, track.Size().x / 3);
    const Vec2 by{step / 2, 0};
    game.Drag(middle + by, middle - by, 0.8f).Wait(1);
  }
  throw std::runtime_error{what + " does not come into reach"};
}

SeasonPassClaims ClaimSeasonPass(tools::Driver& game, bool buyPremium) {
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
  // Before its level, and past its season, the map offers no pass.
  if (!game.IsShown("btnSSP")) return {};
  game.Tap("btnSSP").Wait(1.5f);
  tools::FollowTutorials(game);
  if (game.IsShown("btnCloseHelp")) game.Tap("btnCloseHelp").Wait(0.5f);
  // A tier just reached is celebrated first.
  game.WaitFor([] { return !PointSeasonPass::isUnlockNextLevel; }, 12);
  game.Wait(1.5f);
  if (buyPremium && !SeasonPassRules::IsBought()) Buy(game);

  SeasonPassClaims claims;
  const auto claim = [&](const std::string& button, int& count) {
    BringIntoReach(game, button);
    game.Tap(button);
    TakeWhatCame(game);
    ++count;
  };
  const int reached = PointSeasonPass::GetCurrentLevel();
  for (int tier = 0; tier <= reached; ++tier) {
    const std::string cell = fmt::format("tier{}/", tier);
    if (Marker(tier, false) != DataSeasonPass::kClaimed) claim(cell + "btnClaimFree", claims.free);
    if (SeasonPassRules::IsBought() && Marker(tier, true) != DataSeasonPass::kClaimed) {
      claim(cell + "btnClaimBuy", claims.premium);
    }
  }
  const LastGiftSSPData* gift = SeasonPassRules::LastGift();
  if (SeasonPassRules::IsBought() && SeasonPassRules::IsLastGiftReached() &&
      DataManager::GetDataModel().dataSeasonPass.SSP_CLAIM_BUY(gift->ID) !=
          DataSeasonPass::kClaimed) {
    BringIntoReach(game, "lastGift/btnBuy");
    game.Tap("lastGift/btnBuy");
    TakeWhatCame(game);
    claims.lastGift = true;
  }
  game.Tap("panel/btnClose").Wait(1);
  return claims;
}

}  // namespace game
