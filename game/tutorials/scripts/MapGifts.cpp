// The gifts that wait on the map at the level that unlocks them. A gift is granted in the same
// frame as its flag is set, so that quitting neither loses it nor gives it twice.

#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/data/save/DataManager.h"
#include "game/level/prelevel/LevelScreen.h"
#include "game/map/ObjectMap.h"
#include "game/maphub/ButtonMap.h"
#include "game/maphub/MenuButton.h"
#include "game/maphub/TopBarMap.h"
#include "game/tutorials/scripts/Scripts.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Flights.h"

namespace game::Scripts {
namespace {

using Focus = UIFocusTypeCT;
using enum PosTarget;

struct BoostGift {
  int boost;
  int marker;  ///< In `ObjectMap::ClonesTut`.
  PosTarget level;
  PosTarget slot;  ///< On the level's screen. The others are taught inside the level.
};

constexpr BoostGift kGifts[] = {
    {1, 0, LevelNofire, BoostNofire},      {5, 1, LevelPatience, NONE},
    {6, 2, LevelFastCooking, BoostDouble}, {3, 3, LevelX2, BoostX2},
    {10, 4, LevelCupcake, NONE},           {4, 0, LevelBoost4, NONE},
    {11, 1, LevelBoost11, Boost11},
};

constexpr int kHeartMarker = 5;
constexpr int kHeartMinutes = 30;
constexpr float kFlightSeconds = 0.5f;

Routine OfferGift(Lesson lesson, PosTarget level) {
  co_await ScrollTo(level);
  co_await lesson->ShowStep(0, Point(Focus::Bubble, level));
  AudioManage::PlayClickGem();
}

/// A copy flies, because the map clips the marker and may hide it at any moment.
Routine FlyMarker(int index, Vec2 destination) {
  const Ref<Node> marker = ObjectMap::Instance->ClonesTut.at(index);
  const Ref<Node> flier = Instantiate(*marker, &TutorialManage::Instance->GetNode());
  marker->SetActive(false);
  co_await Flights::Arc(flier, marker->WorldPosition(), destination, kFlightSeconds);
  flier->Destroy();
  AudioManage::PlayRunGem();
}

}  // namespace

Routine TutorialBoot(Lesson lesson, int boost) {
  const BoostGift gift = *std::ranges::find(kGifts, boost, &BoostGift::boost);
  const auto grant = [&] {
    DataManager::GetInstance().GetDataCurrency().AddBooster(BoostOfNumber(boost),
                                                            GameData::DEFAULT_BOOST_QUANTITY);
    lesson->Complete();
  };

  co_await OfferGift(lesson, gift.level);
  if (gift.slot != NONE) grant();
  co_await FlyMarker(gift.marker, ButtonMap::Instance->btnMenu->GetNode().WorldPosition());
  if (gift.slot == NONE) grant();
  TapLevel(gift.level);
  if (gift.slot == NONE) co_return;

  co_await RealSeconds(0.6f);
  co_await lesson->ShowStep(1, Point(Focus::Circle, gift.slot));
  LevelScreen::instance->UsingBosster(boost);
}

Routine TutorialInfinityHeart(Lesson lesson) {
  co_await OfferGift(lesson, Level4);
  co_await FlyMarker(kHeartMarker, TopBarMap::Instance->imgHeart->GetNode().WorldPosition());
  GameConstan::AddInfinityHeart(kHeartMinutes);
  lesson->Complete();
  TopBarMap::Instance->updateHeart();
  EventDispatcher::Dispatch(EventName::FinishFlyHeart);

  co_await RealSeconds(0.4f);
  co_await lesson->ShowStep(1, Explain(Focus::Button, TextTimeHeart));
  TapLevel(Level4);
}

}  // namespace game::Scripts
