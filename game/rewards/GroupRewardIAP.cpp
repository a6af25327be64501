/*
 * Shows what a bought pack contains and flies it to the bars when the player claims it. ContentsOf
 * turns the pack into a reward list without crediting anything, and ShowContents makes a slot for
 * each entry. Claim_IAP then sends the slots off through Fly. Hide is reached both from the signal
 * that rewards have landed and from the end of Claim_IAP, and it also closes the offer popup that
 * the purchase came from.
 */
#include "game/rewards/GroupRewardIAP.h"

#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/CoreSignals.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Packs.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/CoinGemEffect.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/effects/EffectName.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/rewards/ItemRewardPopup.h"

namespace game {

REGISTER_COMPONENT(GroupRewardIAP);

namespace {

constexpr float speedEffect = 4;
constexpr float kArcHeight = -1;

RewardList Pack(int coins, int gems, const std::vector<int>& boosts = {}, int ofEach = 0) {
  RewardList rewards;
  if (coins != 0) rewards.push_back({REWARD_TYPE::Coins, coins});
  if (gems != 0) rewards.push_back({REWARD_TYPE::Gems, gems});
  // The boost's number is used directly as a REWARD_TYPE, so the two numberings must agree.
  for (const int boost : boosts) rewards.push_back({static_cast<REWARD_TYPE>(boost), ofEach});
  return rewards;
}

RewardList Combo(int n) {
  using namespace GameSetting;
  return Pack(CoinsComboSales[n], GemsComboSales[n], lstBoostCombo[n], QuatityBoostCombo[n]);
}

std::vector<int> HelperBoost() {
  const int type = GameSetting::HP_TypeBoost;
  if (type < 1 || type > 4) return {};
  // Types 1 to 3 are boost numbers as they stand, while type 4 stands for boost 5. Other values
  // leave the pack without a boost.
  return {type == 4 ? 5 : type};
}

Ref<PopupBase> OpenOffer() {
  using enum NamePopups;
  // The kinds form the outer loop, so their order here decides: an open HelperPack wins over a
  // PiggyBankManage, wherever the two are in the scene.
  for (const NamePopups kind :
       {HelperPack, WelcomePack, SuperWelcomePack, LimitedOffer, PiggyBankManage}) {
    for (const auto& popup : Scenes::FindAll<PopupBase>()) {
      if (popup->GetNamePopup() == kind) return popup;
    }
  }
  return {};
}

}  // namespace

RewardList ContentsOf(PACK_IAP pack) {
  using namespace GameSetting;
  using enum PACK_IAP;
  // Gives a pack its place in its group, from 1, to index the sales tables: GEMS_PACK3 gives 3.
  // This needs the enum's values to be consecutive within a group.
  const auto numberFrom = [pack](PACK_IAP first) {
    return static_cast<int>(pack) - static_cast<int>(first) + 1;
  };
  if (pack >= GEMS_PACK1 && pack <= GEMS_PACK6)
    return Pack(0, GemsPackSales[numberFrom(GEMS_PACK1)]);
  if (pack >= COMBO_PACK1 && pack <= COMBO_PACK4) return Combo(numberFrom(COMBO_PACK1));
  // Combos 5 and 6 are tested apart from the first four, so their enum values need not follow on;
  // COMBO_PACK5 gives 4 + 1 = 5.
  if (pack == COMBO_PACK5 || pack == COMBO_PACK6) return Combo(4 + numberFrom(COMBO_PACK5));
  if (pack == STARTERKIT1 || pack == STARTERKIT2) {
    const int n = numberFrom(STARTERKIT1);
    return Pack(P_Coin[n], P_Gem[n], lstBoostStarterKit[n], QuantityBoostKit[n]);
  }
  if (pack == STARTERPACK)
    return Pack(CoinsStarterPack, GemStarterPack, lstBoostStarterPack, QuatityBoostStarterPack);
  if (pack == SPECIAL_OFFER)
    return Pack(CoinSpecialOffer, GemSpecialOffer, lstBoostSpecial, QuatityBoostSpecial);
  if (pack == BUNDLE1) return Pack(0, B1_Gem, lstBoostBundle, QuatityBoostBundle);
  if (pack == HELPERPACK) return Pack(0, GemHelperPack, HelperBoost(), QuatityBoostHelperPack);
  // An unlisted pack gives an empty list, and the popup then shows no slots.
  return {};
}

void GroupRewardIAP::OnCreated() {
  Instance = this;
  CoinGemEffect::Landed().collected.Add(this, [this] { Hide(); });
}

void GroupRewardIAP::setValue() { box->Loop("wait"); }

Routine GroupRewardIAP::OnSetValue(PACK_IAP pack) {
  co_await RealSeconds(2.5f);
  ShowContents(pack);
}

void GroupRewardIAP::ShowContents(PACK_IAP pack) {
  box->SetActive(false);
  Effstyle->SetActive(true);
  for (const Reward& reward : ContentsOf(pack))
    Instantiate<RewardSlot>("kit/RewardSlot", contents.Get()).Show(reward);
  // Shrunk before it is activated, so that the button does not flash at full size during the
  // tween's delay.
  ClaimBtn->SetScale(0);
  ClaimBtn->SetActive(true);
  Tween(ClaimBtn).Scale(1, 0.35f).Delay(0.4f).Ease(Ease::OutBack).IgnoreTimeScale();
}

Routine GroupRewardIAP::Claim_IAP() {
  AudioManage::PlayButtonNormalClick();
  // Hiding the claim button first also keeps it from being tapped again while the rewards fly.
  for (Node* part : {Effstyle.Get(), Congrat.Get(), ClaimBtn.Get()}) part->SetActive(false);
  for (const auto& slot : contents->AllInChildren<RewardSlot>()) Fly(*slot);
  if (Signals().levelExit && !IsOpen(NamePopups::ShopController)) {
    StartTimer("HidenIapGamePlay", 3, 0, [] {
      // Read again when the timer fires rather than captured, because the level may have gone in
      // those three seconds.
      const Ref<LevelExit> level = Signals().levelExit;
      if (GameSetting::isGamewin && level) level->CheckBackMap();
    });
  }
  co_await Seconds(2.5f);
  if (const Ref<MiniTopbar> bar = MiniTopbar::Instance) bar->UpdateTopbar();
  Hide();
}

void GroupRewardIAP::Fly(RewardSlot& slot) {
  // A boost's slot makes the jump itself, so it fades late; for coins and gems, effects fly
  // instead and the slot fades at once.
  Tween(slot).Opacity(0, 0.2f).Delay(IsBoost(slot.Type) ? 0.6f : 0);
  if (IsBoost(slot.Type)) {
    if (MiniTopbar::Instance)
      Tween(slot).JumpWorld(MiniTopbar::Instance->imgBoost->WorldPosition(), 2, 1, 0.8f);
    return;
  }
  const Node* target = RewardTargets::Get().For(slot.Type);
  // A reward without a target on screen just fades out.
  if (!target) return;
  const bool coins = slot.Type == REWARD_TYPE::Coins;
  const Vec2 from = slot.GetNode().WorldPosition(), to = target->WorldPosition();
  EffectController& effects = *EffectController::Instance();
  // The callback runs when the flight ends, after this method has returned, so it holds its own
  // copy of the target position.
  effects.MoveObjectALamDepZai(
      coins ? EffectName::CoinFly : EffectName::GemFly, from, to, speedEffect, kArcHeight, [to] {
        EffectController::Instance()->RunEffectTransForm(to, EffectName::EffectCollectCoin);
      });
  effects.MoveEffectParabol(EffectName::EffectPoint, from, to, speedEffect, kArcHeight);
  effects.MoveEffectParabol(EffectName::EffectPointV3, from, to, speedEffect, kArcHeight);
}

void GroupRewardIAP::Hide() {
  // Hidden here because ClosePopUp waits a second before the popup itself goes.
  contents->SetActive(false);
  ClaimBtn->SetActive(false);
  if (const Ref<PopupBase> offer = OpenOffer()) {
    StartRoutine(ClosePopUp(offer));
  } else {
    PopupBase::Hide();
  }
}

// The offer is passed by value, since the routine outlives the call that started it, and it is
// tested again after the wait in case it has closed meanwhile.
Routine GroupRewardIAP::ClosePopUp(Ref<PopupBase> offer) {
  co_await Seconds(1);
  // HelperPack is the one offer for which the compact bar is not told to hide.
  const bool hasOwnBar = offer && offer->GetNamePopup() != NamePopups::HelperPack;
  if (hasOwnBar && MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  if (offer) offer->Hide();
  PopupBase::Hide();
}

}  // namespace game
