#include <fmt/format.h>

#include <map>

#include "engine/input/PointerTarget.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/core/BoostType.h"
#include "game/core/setting/Tutorials.h"
#include "game/customers/BarClick.h"
#include "tests/game/level/LevelTest.h"

namespace game::level_test {
namespace {

/// A restaurant's last stage, whose orders are its longest.
struct Place {
  int restaurant;
  StageId stage;
};

constexpr Place kPlaces[] = {
    {1, {1, 10, 3}}, {2, {1, 30, 3}}, {3, {1, 60, 3}},  {4, {1, 90, 3}},
    {5, {2, 30, 3}}, {6, {2, 60, 3}}, {7, {2, 120, 3}},
};

bool Responds(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return dynamic_cast<const PointerTarget*>(component.get()) && component->IsLive();
  });
}

/// Each control of the level's screen that a finger could press, tappable now or later (the
/// recipe's arrow wakes after the first peek). What fills the window only blocks taps.
std::vector<std::pair<std::string, Rect>> Controls(const Game& game, Vec2 window) {
  std::vector<std::pair<std::string, Rect>> controls;
  for (const tools::Shown& shown : game.Tree()) {
    const bool isFull = shown.rect.Size().x >= window.x && shown.rect.Size().y >= window.y;
    if (shown.node->Path().starts_with("Canvas/") && !isFull && Responds(*shown.node))
      controls.emplace_back(shown.node->Path(), shown.rect);
  }
  return controls;
}

std::string Box(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// With the two boosts chosen before a level, whose badges join the top row.
Save WithBadges() {
  return Save{}.With([] {
    TIME_CUS = 600;
    for (const int boost : {1, 3}) {
      SetTutorial(fmt::format("TUTORIAL_BOOST_{}", boost));
      DataManager::GetInstance().GetDataCurrency().SetBooster(BoostOfNumber(boost), 2);
    }
    isNofire = isDoubleCoin = true;
  });
}

class SeatsInSight : public testing::TestWithParam<std::tuple<Place, Vec2>> {};

// The recipe's tab and the other controls of the level stand where no guest does: under one, a
// head or an order is hidden, and a tap meant for the guest opens the control instead. Every look
// of guest is tried at every seat, with the orders of the restaurant's last stage and the badges
// of both boosts chosen before it.
TEST_P(SeatsInSight, NoGuestOrHerOrderStandsUnderAControlOfTheLevel) {
  const auto [place, window] = GetParam();
  Game game = Game::Level(place.stage, WithBadges(), window);
  AwaitOrders(game, kSeatCount);
  game.Wait(1);  // The last order's bubble opens.
  const auto controls = Controls(game, window);
  for (const char* control : {"imgBar/peek", "imgBar/btnBar", "noFire", "x2Coin", "ButtonPause"}) {
    ASSERT_THAT(controls, testing::Contains(testing::Key(testing::EndsWith(control))));
  }
  std::vector<Ref<Skeleton>> guests;
  for (const auto& guest : LstCustomerCreate) {
    guests.emplace_back(guest->GetNode().Find("ObjSkeleton")->Get<Skeleton>());
  }
  const std::vector<std::string> looks = guests.front()->Data()->SkinNames();
  ASSERT_GE(looks.size(), 10u);
  // Where each guest and each order has stood, over every look and a few seconds of each.
  std::map<std::string, Rect> seen;
  for (const std::string& look : looks) {
    for (const Ref<Skeleton>& guest : guests) guest->SetSkin(look);
    for (int sample = 0; sample < 10; ++sample, game.Wait(0.2f)) {
      for (const tools::Shown& shown : game.Tree()) {
        const std::string path = shown.node->Path();
        const bool isGuest = path.ends_with("/ObjSkeleton") || path.ends_with("/StatusPopup");
        if (!isGuest || !path.starts_with("parent/")) continue;
        const auto [where, isNew] = seen.try_emplace(path, shown.rect);
        if (!isNew) where->second = where->second.Union(shown.rect);
      }
    }
  }
  ASSERT_EQ(seen.size(), 2u * kSeatCount);
  for (const auto& [path, rect] : seen) {
    for (const auto& [control, at] : controls) {
      EXPECT_FALSE(rect.Overlaps(at))
          << path << " at " << Box(rect) << " under " << control << " at " << Box(at);
    }
  }
}

std::string PlaceAndShape(const testing::TestParamInfo<SeatsInSight::ParamType>& info) {
  const Vec2 window = std::get<1>(info.param);
  return fmt::format("Restaurant{}At{}x{}", std::get<0>(info.param).restaurant, window.x, window.y);
}

INSTANTIATE_TEST_SUITE_P(Level, SeatsInSight,
                         testing::Combine(testing::ValuesIn(kPlaces),
                                          testing::ValuesIn(kWindowShapes)),
                         PlaceAndShape);

}  // namespace
}  // namespace game::level_test
