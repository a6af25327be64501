/*
 * Turns a tutorial's named target into the scene node that it points at, or into the world
 * rectangle which that node covers. The lookup goes through three finders in turn, for the level,
 * the map and the popups, each a switch from a target to a part of some screen's current instance.
 * Targets without a case of their own are resolved further: in the level by matching enumerator
 * names to stations and plates, on the map by way of a level number. Nothing is cached, so a
 * result reflects the scene at the moment of the call. A screen that is absent gives null or an
 * empty optional, which callers must expect.
 */
#include "game/tutorials/overlay/PosTarget.h"

#include "engine/base/Enum.h"
#include "engine/skeleton/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Unlocks.h"
#include "game/customers/BarClick.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/data/save/DataManager.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/MissionController.h"
#include "game/decoration/SelectOptionController.h"
#include "game/decoration/itemDecorate.h"
#include "game/events/DailyTaskController.h"
#include "game/events/SeasonPassControl.h"
#include "game/level/GameController.h"
#include "game/level/GameManage.h"
#include "game/level/boosts/BoostRow.h"
#include "game/level/boosts/ModelBooster.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/level/hud/TopBar.h"
#include "game/level/offers/ContinueOffer.h"
#include "game/level/prelevel/LevelScreen.h"
#include "game/map/ObjectMap.h"
#include "game/maphub/ButtonMap.h"
#include "game/maphub/MenuButton.h"
#include "game/maphub/TopBarMap.h"
#include "game/rewards/shops/ItemShopBoost.h"
#include "game/social/RatingController.h"
#include "game/social/UISocialHandle.h"
#include "game/social/chat/ChatController.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/store/ShopController.h"
#include "game/upgrades/InfoUpgrade.h"
#include "game/upgrades/ItemUpgradeBase.h"
#include "game/upgrades/PopupUpgrade.h"

namespace game {
namespace {

using namespace GameSetting;
using enum PosTarget;

/// A cup's node is at its foot, and this is the cup.
constexpr Rect kCupArea{{-40, -8}, {40, 88}};

// Lets the finders treat a reference to a node and a reference to a component alike. An empty
// reference gives null in both cases.
template <class T>
Node* NodeOf(const Ref<T>& part) {
  // The branch is chosen at compile time, so `GetNode` is asked for only where `T` is something
  // other than a node.
  if constexpr (std::is_same_v<T, Node>) {
    return part.Get();
  } else {
    return part ? &part->GetNode() : nullptr;
  }
}

/// A part of a screen that may not be there.
template <class Screen, class Owner, class Member>
Node* Part(const Ref<Screen>& screen, Member Owner::*part) {
  // `Owner` is deduced apart from `Screen` because a pointer to an inherited member carries the
  // type of the base class that declares it.
  return screen ? NodeOf((*screen).*part) : nullptr;
}

// Like `Part`, for one element of a screen's list. An index past the end gives null, so a list
// that is still empty or shorter than expected is simply a target not found.
template <class Screen, class List>
Node* Entry(const Ref<Screen>& screen, List Screen::*list, size_t index) {
  return screen && index < ((*screen).*list).size() ? NodeOf(((*screen).*list)[index]) : nullptr;
}

// Seats count from 0, and only the upper end is checked, so `seat` must not be negative. No level,
// too few seats and a seat with nobody at it all come out as an empty reference.
Ref<CustomerObject> GuestAt(int seat) {
  const Ref<GameManage> level = GameManage::Instance;
  return level && seat < std::ssize(level->lstBar) ? level->lstBar[seat]->ObjCustomerCurrent
                                                   : nullptr;
}

Node* OrderAt(int seat) { return Part(GuestAt(seat), &CustomerObject::StatusPopup); }

Node* GaugeAt(int seat) {
  return GuestAt(seat) ? NodeOf(GuestAt(seat)->StatusObj->TimeLest) : nullptr;
}

// `slot` is a position in the bar's list, counted from 0, unlike the boost numbers that
// `ScreenBoost` takes.
Node* BarBoost(int slot) {
  return Entry(BoostGameplay::Instance, &BoostGameplay::LstItemBoost, slot);
}

Node* ScreenBoost(int number) {
  return LevelScreen::instance ? &LevelScreen::instance->boosts->Slot(number).GetNode() : nullptr;
}

// Looks the pack up by its id rather than by its place in the shop, so the rows may be reordered
// freely. Rows that are empty or carry no `ItemShopBoost` are passed over.
Node* FreePackButton() {
  constexpr int kCupcake = 10;
  if (!ShopController::Instance) return nullptr;
  for (const Ref<Node>& row : ShopController::Instance->itemShopBoost) {
    const auto* pack = row ? row->Get<ItemShopBoost>() : nullptr;
    if (pack && pack->id == kCupcake) return pack->btnBuy.Get();
  }
  return nullptr;
}

// With no recommended item, `Part` receives an empty reference and gives null.
Node* RecommendedUpgrade() {
  if (!PopupUpgrade::Instance) return nullptr;
  return Part(PopupUpgrade::Instance->RecommendedItem(), &ItemUpgradeBase::objUnlockItem);
}

/// The gift that waits on the level, if there is one.
Node* LevelOrItsGift(int level) {
  Node* node = ObjectMap::Instance ? ObjectMap::Instance->GetLevelOnMap(level) : nullptr;
  if (!node) return nullptr;
  // The first active gift inside the level's node wins. Once it is inactive, the level itself
  // becomes the target again.
  for (const Ref<Node>& gift : ObjectMap::Instance->ClonesTut) {
    if (gift && gift->IsActiveSelf() && gift->IsInside(*node)) return gift.Get();
  }
  return node;
}

/// At a gate that lacks keys: the first level of its group that still holds one.
std::optional<int> LevelWithAKey() {
  const int gate = GetKeyUnlock();
  const int keys = DataManager::GetInstance().GetDataWorld(IDWorldMap).TotalKeys;
  // The search goes on only while the player stands at the gate and has fewer than `gate - 1`
  // keys. For a gate at level 21, 19 keys lead on to the loop, while 20 end it here.
  if (GameData::OnGetLevel() != gate || keys >= gate - 1) return std::nullopt;
  for (int level = gate - GameData::kLevelsPerGroup; level < gate; ++level) {
    if (!CheckKeyDone(IDWorldMap, level)) return level;
  }
  // Each level of this group has its key already, although the total falls short, so there is no
  // level to name.
  return std::nullopt;
}

// clang-format off
Node* FindInLevel(PosTarget target) {
  const Ref<TopBar> bar = TopBar::instance;
  switch (target) {
    case BAR1:             return OrderAt(0);
    case BAR2:             return OrderAt(1);
    case BAR3:             return OrderAt(2);
    case BAR4:             return OrderAt(3);
    case timeWait:         return GaugeAt(1);
    case COCNUOC:          return Part(ManageRestarant::Instance, &ManageRestarant::firstCup);
    case modeTopBar:       return Part(bar, &TopBar::objLevelType);
    case typeTopBar:       return Part(bar, &TopBar::iconCoins);
    case TxtCoinTopBar:    return Part(bar, &TopBar::objGoal);
    case coditionTopbar:   return Part(bar, &TopBar::objLevelCondition);
    case ComboTopbar:      return Part(bar, &TopBar::objCombo);
    case comboMax:         return bar ? NodeOf(bar->ObjSkeletonAnim8()) : nullptr;
    case Boost4:           return BarBoost(0);
    case btnPatience:      return BarBoost(1);
    case cupCakeGamePlay:
    case BoostFastCooking: return BarBoost(2);
    case ButtonNeedMore:
    case ButtonNSC:        return Part(ContinueOffer::Instance, &ContinueOffer::btnOK);
    default:               break;
  }
  // Reached only by targets without a case above: a known target whose part is missing has already
  // returned null. A station is preferred to a plate where the name fits both.
  if (Node* station = NodeOf(StationOfTarget(target))) return station;
  return NodeOf(PlateOfTarget(target));
}

Node* FindOnMap(PosTarget target) {
  const Ref<ButtonMap> menu = ButtonMap::Instance;
  switch (target) {
    case TextHeart:          return Part(TopBarMap::Instance, &TopBarMap::txtsHeart);
    case TextTimeHeart:      return Part(TopBarMap::Instance, &TopBarMap::txtsTimeHeart);
    case imgCoinTopbar:      return Part(TopBarMap::Instance, &TopBarMap::imgCoins);
    case ButtonShop:         return Part(menu, &ButtonMap::btnShop);
    case ButtonDecorate:     return Part(menu, &ButtonMap::btnResort);
    case ButtonSocial:       return Part(menu, &ButtonMap::btnSocial);
    case btnMissionDecorate: return Part(menu, &ButtonMap::btnMission);
    case btnBackMapDecorate: return Part(menu, &ButtonMap::btnBackMap);
    case btnExchangeCoin:    return Part(menu, &ButtonMap::btnExChange);
    // The first object as it stands in the resort; the list of templates is never shown.
    case FirstMission:       return Entry(DecorateController::Instance, &DecorateController::lstClone, 0);
    default:                 break;
  }
  // Targets that stand for a level have no case above. Any other target gets no level number here,
  // and the null lets the search go on to the popups.
  const std::optional<int> level = LevelOfTarget(target);
  return level ? LevelOrItsGift(*level) : nullptr;
}

Node* FindInPopup(PosTarget target) {
  const Ref<ShopController> shop = ShopController::Instance;
  const Ref<SeasonPassControl> pass = SeasonPassControl::Instance;
  switch (target) {
    case ButtonPlay:         return Part(LevelScreen::instance, &LevelScreen::btnPlay);
    case ButtonUpgradeLS:    return Part(LevelScreen::instance, &LevelScreen::btnUpgrade);
    case BoostNofire:        return ScreenBoost(1);
    case BoostX2:            return ScreenBoost(3);
    case BoostDouble:        return ScreenBoost(6);
    case Boost11:            return ScreenBoost(11);
    case ItemUpgrade:        return RecommendedUpgrade();
    case ClickUpgrade:       return Part(InfoUpgrade::Instance, &InfoUpgrade::btnUpgrade);
    case tabCarrot:          return Part(PopupUpgrade::Instance, &PopupUpgrade::tabCarrot);
    case ButtonCloseUpgrade: return Part(PopupUpgrade::Instance, &PopupUpgrade::btnClose);
    case ButtonBoot:         return Part(shop, &ShopController::btnBoost);
    case ButtonBuyBoot:      return FreePackButton();
    case ButtonTapGem:       return Part(shop, &ShopController::btnGem);
    case weeklyGift:         return Part(shop, &ShopController::WeeklyGift);
    case dailyGift:          return Part(shop, &ShopController::DailyGift);
    case btnDaily:           return Part(shop, &ShopController::btnDailyGift);
    case freeSSP:            return Part(pass, &SeasonPassControl::freeSSP);
    case lockSSP:            return Part(pass, &SeasonPassControl::lockSSP);
    case QuestionSSP:        return Part(pass, &SeasonPassControl::btnQuestsionB1);
    case GiftDaily1:         return Entry(DailyTaskController::Instance, &DailyTaskController::ButtonClaimGift, 0);
    case BtnJoinTeam:        return Entry(UISocialHandle::Instance, &UISocialHandle::btnMenu, 2);
    case BtnRankSocial:      return Entry(UISocialHandle::Instance, &UISocialHandle::btnMenu, 4);
    case btnTopPlayers:      return Part(RatingController::Instance, &RatingController::btnTopPlayers);
    case btnAskHeartSocial:  return Part(ChatController::Instance, &ChatController::btnAskHeart);
    case btnDoItMission:     return Part(MissionController::Instance, &MissionController::firstDoIt);
    case btnChoose:          return Part(SelectOptionController::Instance, &SelectOptionController::btnChoose);
    default:                 return nullptr;
  }
}
// clang-format on

std::optional<Rect> AllOrders() {
  // The first order found is joined with itself, which leaves it unchanged; later ones widen the
  // result. Orders spanning x from 0 to 100 and from 300 to 400 give 0 to 400, the gap included.
  // Seats without a visible order add nothing, and with none at all the result stays empty.
  std::optional<Rect> all;
  for (const PosTarget seat : {BAR1, BAR2, BAR3, BAR4}) {
    if (const std::optional<Rect> order = TargetArea(seat))
      all = order->Union(all.value_or(*order));
  }
  return all;
}

}  // namespace

// The first finder to return a node settles the search, even if that node is inactive: the answer
// is then null and the later finders are not asked. A target that exists but is hidden therefore
// counts as absent.
Node* FindTarget(PosTarget target) {
  for (const auto find : {FindInLevel, FindOnMap, FindInPopup}) {
    if (Node* node = find(target)) return node->IsActive() ? node : nullptr;
  }
  return nullptr;
}

// Some targets need more than their node's own rectangle. `coinTips` is a bare point, given as a
// rectangle of no size, and `cusPatience` spans several nodes, so both are answered before any
// node is looked up.
std::optional<Rect> TargetArea(PosTarget target) {
  if (target == coinTips) return Rect::Around(GameController::Instance()->positionTips, Vec2{0});
  if (target == cusPatience) return AllOrders();
  const Node* node = FindTarget(target);
  if (!node) return std::nullopt;
  // The cup's area is in the node's own space, so it follows the node's place and scale. Unscaled
  // and unturned at (200, 100), it covers x from 160 to 240 and y from 92 to 188.
  if (target == COCNUOC) return node->ToWorld().Bounds(kCupArea);
  if (target == imgCoinTopbar) {
    // The area takes in the amount beside the coin picture, not the picture alone.
    return node->WorldRect().Union(TopBarMap::Instance->txtsCoin->GetNode().WorldRect());
  }
  return node->WorldRect();
}

// clang-format off
std::optional<int> LevelOfTarget(PosTarget target) {
  constexpr int kWorld1 = GameData::TOTAL_LEVEL_WORLD1;
  switch (target) {
    case Level2:           return 2;
    case Level4:           return 4;
    case LevelCupcake:     return LEVEL_UNLOCK_CUPCAKE;
    case LevelNofire:      return lvUnlockBoost[1];
    case LevelBootDouble:  return lvUnlockBoost[2];
    case LevelX2:          return lvUnlockBoost[3];
    case LevelPatience:    return lvUnlockBoost[5];
    case LevelFastCooking: return lvUnlockBoost[6];
    // These three unlock levels are stored with the first world's levels counted in, and the map
    // wants the number without them. If that world had 100 levels, a stored 105 would become 5.
    case LevelBoost4:      return lvUnlockBoost[4] - kWorld1;
    case LevelBoost11:     return lvUnlockBoost[11] - kWorld1;
    case LevelBoost12:     return lvUnlockBoost[12] - kWorld1;
    // The one level that depends on the player's progress; it is empty unless a gate is short of
    // keys.
    case LevelReplay:      return LevelWithAKey();
    default:               return std::nullopt;
  }
}
// clang-format on

Ref<ItemClickBase> StationOfTarget(PosTarget target) {
  // The link is the enumerator's spelling: a target finds its station only if `TypeMovePos` has an
  // enumerator of the same name. Renaming one in either enum breaks the link without a compile
  // error.
  const auto place = EnumNamed<TypeMovePos>(EnumName(target));
  return place && ManageRestarant::Instance ? ManageRestarant::Instance->StationAt(*place)
                                            : nullptr;
}

// Matched by name as stations are, but against `TypeStorage`, and then by searching the
// restaurant's plates for that type.
Ref<StorageBase> PlateOfTarget(PosTarget target) {
  const auto place = EnumNamed<TypeStorage>(EnumName(target));
  // `NONE` is turned away explicitly, so that it can never pick a plate, whatever names
  // `TypeStorage` holds.
  if (target == NONE || !place || !ManageRestarant::Instance) return nullptr;
  for (const Ref<StorageBase>& plate : ManageRestarant::Instance->lstStorage) {
    // Plates may share a type, so one that is not live is skipped in favour of a later one that
    // is.
    if (plate->_typeStorage == *place && plate->IsLive()) return plate;
  }
  return nullptr;
}

}  // namespace game
